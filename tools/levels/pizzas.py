"""Sets of letters and the words that they spell."""

from collections import Counter, defaultdict
from dataclasses import dataclass
from itertools import combinations

from languages import SHORTEST_WORD


@dataclass(frozen=True)
class Pizza:
    letters: str  # In alphabetical order.
    longest: str  # The most frequent answer that takes every letter.
    answers: list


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
        return [Pizza(letters, words[0], self.spelt_from(letters)) for letters, words in self._by_letters.items()]
