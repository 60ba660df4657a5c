/*
 * Checks the address that WordAddress gives for a language, a word and a publisher template, one
 * table row per test. An empty template, or one with a place that cannot be filled, ends in the
 * Wiktionary of that language.
 */
#include "dialogs/words/word_address.h"

#include <gmock/gmock.h>

#include "frame/localization/language.h"

namespace morvane::dialogs {
namespace {

using frame::Language;

struct Address {
  Language language;
  const char* word;
  // {0} takes the language's lower-case code and {1} the word, so Es and gato end in es/gato.html;
  // {2} has no value and gives the default address.
  const char* publisherTemplate;
  const char* address;
};

class WordAddressOf : public testing::TestWithParam<Address> {};

TEST_P(WordAddressOf, AWord) {
  const Address& expected = GetParam();
  EXPECT_EQ(WordAddress(expected.language, expected.word, expected.publisherTemplate), expected.address);
}

// The UTF-8 bytes of a letter are escaped one by one: ß is C3 9F and becomes %C3%9F.
INSTANTIATE_TEST_SUITE_P(
    Words, WordAddressOf,
    testing::Values(Address{Language::En, "cat", "", "https://en.wiktionary.org/wiki/cat"},
                    Address{Language::De, "straße", "", "https://de.wiktionary.org/wiki/stra%C3%9Fe"},
                    Address{Language::Fr, "chat", "", "https://fr.wiktionary.org/wiki/chat"},
                    Address{Language::Ru, "кот", "", "https://ru.wiktionary.org/wiki/%D0%BA%D0%BE%D1%82"},
                    Address{Language::It, "gatto", "", "https://it.wiktionary.org/wiki/gatto"},
                    // Whatever the word holds, it stays one part of the address.
                    Address{Language::En, "../a b?c#d", "", "https://en.wiktionary.org/wiki/..%2Fa%20b%3Fc%23d"},
                    Address{Language::Es, "gato", "http://127.0.0.1:8/{0}/{1}.html", "http://127.0.0.1:8/es/gato.html"},
                    Address{Language::Pt, "gato", "http://x.invalid/{2}", "https://pt.wiktionary.org/wiki/gato"}));

}  // namespace
}  // namespace morvane::dialogs
