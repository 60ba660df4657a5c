"""Sets of letters and the words that they spell."""

from collections import Counter, defaultdict
from dataclasses import dataclass
from itertools import combinations

from languages import LONGEST_WORD, SHORTEST_WORD


@dataclass(frozen=True)
class Pizza:
    letters: str  # In alphabetical order.
    answers: list
    # The answers that a level of this pizza must hold to show every letter: the most frequent that takes them all, or
    # a word with a rare letter and another that brings the letters that it lacks.
    core: tuple


def letters_of(words):
    """The fewest letters that spell each of the words, in alphabetical order."""
    needed = Counter()
    for word in words:
        needed |= Counter(word)
    return "".join(sorted(needed.elements()))


class Anagrams:
    def __init__(self, words):
        self._by_letters = defaultdict(list)
        for word in words:
            self._by_letters["".join(sorted(word))].append(word)

    def spelt_from(self, letters):
        """Every word that the sorted letters spell, the shortest first."""
        lengths = range(SHORTEST_WORD, len(letters) + 1)
        subsets = {"".join(subset) for length in lengths for subset in combinations(letters, length)}
        words = (word for subset in subsets for word in self._by_letters.get(subset, ()))
        return sorted(words, key=lambda word: (len(word), word))

    def pizzas(self):
        """One pizza for each set of letters that some word uses up."""
        return [Pizza(letters, self.spelt_from(letters), (words[0],)) for letters, words in self._by_letters.items()]

    def pairs(self, words, rare_letters):
        """A pizza for each pair of the words, one with a rare letter, that no single word uses up: a rare letter
        mostly ends its few words, and a pizza that one of them uses up spells little else."""
        pizzas = {}
        for rare in (word for word in words if rare_letters.intersection(word)):
            for other in words:
                letters = letters_of([rare, other])
                if len(letters) <= LONGEST_WORD and letters not in self._by_letters and letters not in pizzas:
                    pizzas[letters] = Pizza(letters, self.spelt_from(letters), (rare, other))
        # One that spells fewer answers than two short of its letters (five of seven) shows them to little purpose.
        return [pizza for pizza in pizzas.values() if len(pizza.answers) >= len(pizza.letters) - 2]
