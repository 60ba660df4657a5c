/*
 * Follows found words through the book: into a newest-first list, out to Prefs as text, and back
 * in through ReInit. ReInit ties the BookManager to a town and level and loads what is stored;
 * AddWord and IsActivityBonusWordToUse then put words in front and keep the counters, and
 * ClearCountBonusWords ends a round of bonus words. The manager is one shared instance, so the
 * fixture calls ReInit before each test. RopeNotes is tested apart and uses none of that state.
 */
#include <gmock/gmock.h>

#include "frame/storage/prefs.h"
#include "frame/storage/storage.h"
#include "frame/world/countries.h"
#include "frame/world/town.h"
#include "mechanics/book/book_logic_mechanic.h"
#include "mechanics/book/book_manager.h"
#include "puzzle/levels/level_description.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::mechanics {
namespace {

using frame::Prefs;
using Look = puzzle::StateViewHelper::State;
using testing::ElementsAre;

TEST(BookWordTest, ReadsWhatItWritesAndNothingElse) {
  const BookWord word{true, "nest", false};
  EXPECT_EQ(word.ToString(), "True:nest:False");
  EXPECT_EQ(BookWord::Parse(word.ToString()), word);
  // An entry needs three parts, a word that is not empty, and flags spelt true or false. Case does
  // not matter in the flags, while the word keeps its own, as Ten shows.
  EXPECT_EQ(BookWord::Parse("false:Ten:TRUE"), (BookWord{false, "Ten", true}));
  for (const char* damaged : {"", "True:nest", "True:nest:False:1", "yes:nest:False", "True:nest:0", "True::False"}) {
    EXPECT_EQ(BookWord::Parse(damaged), std::nullopt) << damaged;
  }
  // The old form has a number in front of the same three parts. The parsers are not
  // interchangeable: this one refuses an entry without the number, and Parse refuses a fourth
  // part.
  EXPECT_EQ(BookWord::LastParse("7:True:nest:False"), word);
  EXPECT_EQ(BookWord::LastParse("True:nest:False"), std::nullopt);
}

class BookTest : public test::FreshStores {
 protected:
  BookTest() {
    level->Words = {{.Value = "net"}, {.Value = "ten"}, {.Value = "nest"}};
    level->BonusWords = {"set", "te", "sent"};
    level->Version = 4;
    book.ReInit(town, level);
  }
  // The test value sits in the shared config and would outlive the test. Removing it here also
  // covers a test that an ASSERT ended early.
  ~BookTest() override { remote::Config().MvDictionaryWordsCount.RemoveTestValue(); }

  void Replay() const { prefs.SetTownLevelFirstGame(town.CurrentCountry().Id(), town.Id(), false); }

  std::vector<std::string> Values() const {
    std::vector<std::string> values;
    for (const BookWord& word : book.Words()) values.push_back(word.Value);
    return values;
  }

  BookManager& book = BookManager::Instance();
  frame::Town& town = frame::Countries::Instance().CurrentTown();
  std::shared_ptr<puzzle::LevelDescription> level = std::make_shared<puzzle::LevelDescription>("", 0);
  Prefs& prefs = Prefs::Instance();
};

TEST_F(BookTest, TakesOnlyBonusWordsOfThreeLettersOrMoreAndLevelWordsThatNoRowSpells) {
  struct Case {
    const char* word;
    bool isTaken;
    Look look;
  };
  // The count goes from -1 to 1 with set and to 2 with ten. The refused words and the repeat leave
  // it alone, and the repeat does not move set back to the front either.
  prefs.SetCountBonusWords(-1);
  for (const auto& [word, isTaken, look] : std::initializer_list<Case>{{"te", false, Look::Error},
                                                                       {"tens", false, Look::Error},
                                                                       {"set", true, Look::Bonus},
                                                                       {"ten", true, Look::Bonus},
                                                                       {"set", false, Look::Bonus}}) {
    Look seen = Look::Error;
    EXPECT_EQ(book.IsActivityBonusWordToUse(word, seen), isTaken) << word;
    EXPECT_EQ(seen, look) << word;
  }
  EXPECT_THAT(Values(), ElementsAre("ten", "set"));
  EXPECT_EQ(prefs.CountBonusWords(), 2) << "A locked book starts at 1, and a repeat counts for nothing.";
}

TEST_F(BookTest, AWordFoundAgainMovesToTheFrontAndCountsOnlyInAFirstPass) {
  book.AddWord("net", false);
  book.AddWord("ten", false);
  EXPECT_EQ(prefs.CountFoundWords(), 2);
  Look look = Look::Error;
  // The word is already in the book, yet the call returns true, because its entry was not a bonus
  // one. Its first flag turns true, and the total stays at 2 since the entry is moved and not
  // doubled.
  ASSERT_TRUE(book.IsActivityBonusWordToUse("net", look));
  EXPECT_THAT(book.Words(), ElementsAre(BookWord{true, "net", false}, BookWord{false, "ten", false}));
  EXPECT_EQ(prefs.CountFoundWords(), 2);

  Replay();
  book.AddWord("ten", false);
  EXPECT_EQ(prefs.CountFoundWords(), 1) << "A replay takes the old finding away and adds none.";
  EXPECT_THAT(Values(), ElementsAre("ten", "net"));
}

TEST_F(BookTest, KeepsOnlyTheNewestWordsAndStoresThemForTheLanguage) {
  remote::Config().MvDictionaryWordsCount.SetTestValue("3");
  for (const char* word : {"a", "b", "c", "d"}) book.AddWord(word, false);
  EXPECT_THAT(Values(), ElementsAre("d", "c", "b"));
  EXPECT_EQ(prefs.WordsBook(), "False:d:False;False:c:False;False:b:False");

  // The damaged middle entry is skipped and its neighbours keep their order, so one bad entry does
  // not cost the whole book.
  prefs.SetWordsBook("False:d:False;broken;True:x:True");
  book.ReInit(town, level);
  EXPECT_THAT(book.Words(), ElementsAre(BookWord{false, "d", false}, BookWord{true, "x", true}));
}

TEST_F(BookTest, TakesOverTheOldBookOfTheLevelOnce) {
  const int country = town.CurrentCountry().Id();
  // The key ends in En and 4, the Version that the fixture gives the level. ReInit drops the
  // leading numbers, writes the new form and empties the old entry, which keeps a later ReInit
  // from taking the words over again.
  frame::Storage::SetString(fmt::format("{}_dictionaryBook{}En4", country, town.Id()),
                            "0:True:set:False;1:False:ten:True");
  book.ReInit(town, level);
  EXPECT_THAT(book.Words(), ElementsAre(BookWord{true, "set", false}, BookWord{false, "ten", true}));
  EXPECT_EQ(prefs.WordsBook(), "True:set:False;False:ten:True");
  EXPECT_EQ(prefs.GetDictionaryBook(country, town.Id(), 4), "");
}

TEST_F(BookTest, APayoutStartsTheCountAgainAndMarksTheBonusWordsPaid) {
  prefs.SetCountBonusWords(0);
  Look look = Look::Error;
  book.IsActivityBonusWordToUse("set", look);
  book.AddWord("net", false);
  std::vector<bool> raised;
  Object owner;
  // Subscribing after the words are added leaves just the payout's notice in raised.
  book.ChangeCountBonusWords.Subscribe(&owner, [&](bool isFoundWord) { raised.push_back(isFoundWord); });
  book.ClearCountBonusWords();
  EXPECT_EQ(prefs.CountBonusWords(), 0);
  EXPECT_THAT(book.Words(), ElementsAre(BookWord{false, "net", false}, BookWord{true, "set", true}));
  EXPECT_THAT(raised, ElementsAre(false));
}

// The third identical wrong word in a row gets a note; which depends on the country and the word's length.
TEST(RopeNotesTest, NotesComeOnlyForAttemptsRepeatedInARow) {
  using Note = RopeNotes::Note;
  using StateWord = RopeNotes::StateWord;
  struct Case {
    const char* name;
    bool isFirstCountry;
    std::vector<std::pair<const char*, StateWord>> attempts;
    Note last;
  };
  const auto wrong = [](const char* word, int times) {
    return std::vector<std::pair<const char*, StateWord>>(times, {word, StateWord::Wrong});
  };
  // Country and length choose the note: ab gets WithRope in the first country and Length
  // elsewhere, where abcd gets WithRope. A lone letter passes the third try without a note, so its
  // count runs on to the fourth.
  const std::vector<Case> cases = {
      {"two letters, first country", true, wrong("ab", 3), Note::WithRope},
      {"two letters elsewhere", false, wrong("ab", 3), Note::Length},
      {"a long word elsewhere", false, wrong("abcd", 3), Note::WithRope},
      {"twice is not yet", true, wrong("ab", 2), Note::None},
      {"one letter never gets the rope", true, wrong("a", 3), Note::None},
      {"but four of them get the swipe", true, wrong("a", 4), Note::SwipeLetters},
      {"another word between",
       true,
       {{"ab", StateWord::Wrong}, {"ab", StateWord::Wrong}, {"cd", StateWord::Wrong}},
       Note::None},
      {"a bonus word thrice",
       true,
       {{"set", StateWord::Extra}, {"set", StateWord::Extra}, {"set", StateWord::Extra}},
       Note::Found},
  };
  for (const Case& tested : cases) {
    RopeNotes notes;
    Note last = Note::None;
    for (const auto& [word, state] : tested.attempts) last = notes.Use(word, state, tested.isFirstCountry);
    EXPECT_EQ(last, tested.last) << tested.name;
  }

  RopeNotes notes;
  for (int i = 0; i < 3; ++i) notes.Use("ab", StateWord::Wrong, true);
  EXPECT_EQ(notes.Use("ab", StateWord::Wrong, true), Note::None) << "After a note the count starts again.";
}

}  // namespace
}  // namespace morvane::mechanics
