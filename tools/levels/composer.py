"""Turns plans into levels: chooses each level's letters and answers, and keeps them varied."""

from collections import Counter
from dataclasses import dataclass

import crossword
from curve import FEWEST_WORDS, Plan
from pizzas import Anagrams, letters_of

LEVELS_BEFORE_LETTERS_RETURN = 100

# The cost of a pizza; the cheapest that works is taken.
REUSED_PIZZA_COST = 3.0
MISSING_WORD_COST = 2.0
MISSING_LETTER_COST = 3.0
SPARE_WORD_COST = 0.15  # Rich pizzas are few, so they are saved for the levels that need them.
# A rare letter has its turn about as often as the answers hold it: a pizza with one costs this much less for each of
# its turns that the letter is overdue, and more for a turn that it comes early.
RARE_LETTER_WORTH = 4.0
MOST_OVERDUE = 4.0
# A pizza's word with a rare letter is what the pizza is there for: it costs this much more for each level that showed
# it, so that the turns go round the language's accented words and not to the one with most pizzas.
REUSED_RARE_WORD_COST = 2.0

# The cost of an answer within its pizza.
LETTER_WORTH = 0.35
RECENT_ANSWER_COST = 8.0  # Divided by the number of levels since it last stood.

# The cost of the rarest word, which fades as the game goes on.
EARLY_RARITY_COST = 4.0
LATE_RARITY_COST = 0.5
STAGE_OF_LATE_RARITY = 0.25

# The most frequent words of all, like "the" and "which", are known but dull: they count as middling.
DULL_WORDS = 300
DULL_WORD_RARITY = 0.5


@dataclass(frozen=True)
class Level:
    plan: Plan
    words: list  # The shortest first: a star word is put on the last one.
    grid: crossword.Crossword | None
    bonus_words: list


class Composer:
    """Composes one set of levels, in order. Sets that share `taken` have no level in common."""

    def __init__(self, vocabulary, random, taken, language):
        self._random = random
        self._rare_letters = set(language.rare_letters)
        holding = Counter(letter for word in vocabulary.answers for letter in self._rare_letters.intersection(word))
        self._rare_letter_shares = {
            letter: language.rare_letter_share * count / holding.total() for letter, count in holding.items()
        }
        self._last_level_of_rare_letter = dict.fromkeys(holding, -1)
        self._rare_word_uses = Counter()
        self._taken = taken
        self._rarity = _rarities(vocabulary.answers)
        self._accepted = Anagrams(vocabulary.accepted)
        answers = Anagrams(vocabulary.answers)
        pizzas = answers.pizzas() + answers.pairs(vocabulary.answers, self._rare_letters)
        self._pizzas = [pizza for pizza in pizzas if len(pizza.answers) >= FEWEST_WORDS]
        self._pizza_uses = Counter()
        self._most_crossed = {}
        self._last_level_of_pizza = {}
        self._last_level_of_answer = {}
        self.levels = []

    def add_written(self, plan, words):
        """Adds a level whose answers a person chose."""
        level = self._lay_out(plan, sorted(words, key=len, reverse=True), len(words))
        if len(level.words) != len(words) or not self._is_rested(letters_of(words)):
            raise ValueError(f"{words} make no crossword, or repeat the letters of an earlier level")
        self._keep(level)

    def add(self, plan):
        """Adds the level that comes closest to the plan."""
        best, best_cost = None, float("inf")
        for least_cost, pizza in self._pizzas_by_cost(plan):
            if least_cost >= best_cost:
                break
            hoped_for = min(plan.words, self._capacity(plan, pizza))
            candidates = self._candidates(plan, pizza)
            if not candidates or least_cost + _shortfall_cost(len(candidates), hoped_for) >= best_cost:
                continue
            level = self._lay_out(plan, candidates, plan.words)
            if letters_of(level.words) != pizza.letters:
                continue  # The crossword left out a word that brings letters of its own.
            if len(level.words) < min(plan.words, len(candidates)):
                self._most_crossed[pizza.letters] = len(level.words)
            cost = least_cost + _shortfall_cost(len(level.words), hoped_for)
            if frozenset(level.words) in self._taken:
                self._pizza_uses[pizza.letters] += 1  # It is running out of new levels: try it less often.
            elif cost < best_cost and len(level.words) >= FEWEST_WORDS:
                best, best_cost = level, cost
        if not best:
            raise ValueError(f"The vocabulary runs out at level {len(self.levels) + 1}")
        self._keep(best)

    def _capacity(self, plan, pizza):
        """How many answers the pizza can give: some have too few letters in common to cross them all."""
        return len(pizza.answers) if plan.is_list else self._most_crossed.get(pizza.letters, len(pizza.answers))

    def _pizzas_by_cost(self, plan):
        rarity_cost = _rarity_cost(plan)
        overdue = {
            letter: min((len(self.levels) - last) * self._rare_letter_shares[letter], MOST_OVERDUE)
            for letter, last in self._last_level_of_rare_letter.items()
        }
        costs = []
        for pizza in self._pizzas:
            missing_letters = plan.letters - len(pizza.letters)
            if missing_letters < 0 or not self._is_rested(pizza.letters):
                continue
            if plan.distinct_letters and len(set(pizza.letters)) < len(pizza.letters):
                continue
            spare = self._capacity(plan, pizza) - plan.words
            cost = SPARE_WORD_COST * spare if spare >= 0 else MISSING_WORD_COST * -spare
            cost += MISSING_LETTER_COST * missing_letters + REUSED_PIZZA_COST * self._pizza_uses[pizza.letters]
            if rare_letters := self._rare_letters.intersection(pizza.letters):
                cost -= RARE_LETTER_WORTH * (min(overdue[letter] for letter in rare_letters) - 1)
                cost += REUSED_RARE_WORD_COST * self._rare_word_uses[pizza.core[0]]
            cost += rarity_cost * max(self._rarity[word] for word in pizza.core)
            costs.append((cost + self._random.random(), pizza))
        return sorted(costs, key=lambda pair: pair[0])

    def _is_rested(self, letters):
        last = self._last_level_of_pizza.get(letters)
        return last is None or len(self.levels) - last > LEVELS_BEFORE_LETTERS_RETURN

    def _candidates(self, plan, pizza):
        """The answers free for the next level, the best first, after those that show every letter."""
        previous = self.levels[-1].words if self.levels else ()
        words = [word for word in pizza.answers if word not in previous]
        words.sort(key=lambda word: self._answer_cost(plan, word))
        if len(pizza.core) > 1:
            core = list(pizza.core)
            return [] if set(core).intersection(previous) else core + [word for word in words if word not in core]
        longest = max(words, key=len, default="")
        if len(longest) < len(pizza.letters):
            return []
        return [longest] + [word for word in words if word != longest]

    def _answer_cost(self, plan, word):
        cost = _rarity_cost(plan) * self._rarity[word] - LETTER_WORTH * len(word) + self._random.random()
        if word in self._last_level_of_answer:
            cost += RECENT_ANSWER_COST / (len(self.levels) - self._last_level_of_answer[word])
        return cost

    def _lay_out(self, plan, candidates, count):
        grid = None if plan.is_list else crossword.build(candidates, count, self._random)
        words = [placement.word for placement in grid.placements] if grid else candidates[:count]
        # The guided first level takes no word but the one it asks for.
        spelt = self._accepted.spelt_from(letters_of(words)) if plan.mechanics else []
        bonus_words = [word for word in spelt if word not in words]
        return Level(plan, sorted(words, key=lambda word: (len(word), word)), grid, bonus_words)

    def _keep(self, level):
        letters = letters_of(level.words)
        self._pizza_uses[letters] += 1
        self._last_level_of_pizza[letters] = len(self.levels)
        self._last_level_of_answer.update(dict.fromkeys(level.words, len(self.levels)))
        self._taken.add(frozenset(level.words))
        for letter in self._rare_letters.intersection(letters):
            self._last_level_of_rare_letter[letter] = len(self.levels)
        self._rare_word_uses.update(word for word in level.words if self._rare_letters.intersection(word))
        self.levels.append(level)


def _shortfall_cost(words, hoped_for):
    return MISSING_WORD_COST * max(hoped_for - words, 0)


def _rarities(answers):
    return {word: DULL_WORD_RARITY if i < DULL_WORDS else i / len(answers) for i, word in enumerate(answers)}


def _rarity_cost(plan):
    earliness = max(0.0, 1 - plan.stage / STAGE_OF_LATE_RARITY)
    return LATE_RARITY_COST + (EARLY_RARITY_COST - LATE_RARITY_COST) * earliness
