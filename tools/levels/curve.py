"""The difficulty curve: what each level should be like, before any word is chosen."""

from dataclasses import dataclass, replace

MOST_WORDS = 14
MOST_WORDS_IN_LIST = 10
FEWEST_WORDS = 3

# (level, words): an ordinary level's size, interpolated in between.
WORDS_BY_LEVEL = ((1, 2), (11, 3), (20, 4), (50, 5), (100, 6), (400, 8), (1000, 9.5), (2005, 11))

# Five levels make a wave that starts with a breather: (letters, words) added to the ordinary size.
WAVE = ((-1, -2), (0, 0), (-1, -1), (0, 0), (0, 1))
LIST_STEP_OF_WAVE = 2
LAST_LEVEL_OF_FOUR_LETTERS = 35  # Some languages have few sets of four, and they soon grow dull.

FIRST_HARD_LEVEL = 25
HARD_LEVEL_INTERVAL = 15
HARD_LEVEL_EXTRA_WORDS = 2

FIRST_LEVEL_OF_MECHANIC = {"star_word": 13, "star_letter": 27, "opener": 44}
MECHANIC_INTERVAL = 4

# (first usual level, first daily level): a player draws daily levels of about their own difficulty.
DAILY_RANGES = ((1, 1), (50, 41), (100, 121), (200, 281), (410, 541), (700, 841), (1000, 1141), (1500, 1441))
EASIEST_DAILY_LIKE_LEVEL = 30
FEWEST_DAILY_LETTERS = 5
FEWEST_DAILY_WORDS = 5


@dataclass(frozen=True)
class Plan:
    letters: int
    words: int
    stage: float  # From 0 to 1: how far into the game, and so how rare a word may be.
    is_list: bool
    is_hard: bool = False
    mechanics: tuple = ()
    distinct_letters: bool = False


def usual_plans(longest_words):
    """One plan per level, given the longest word that each level's town allows."""
    plans = []
    for number, longest in enumerate(longest_words, start=1):
        plan = _wave(number, number, longest)
        if number >= FIRST_HARD_LEVEL and (number - FIRST_HARD_LEVEL) % HARD_LEVEL_INTERVAL == 0:
            plan = replace(plan, is_hard=True, words=min(plan.words + HARD_LEVEL_EXTRA_WORDS, MOST_WORDS))
        plans.append(replace(plan, mechanics=_mechanics(number)))
    plans[0] = replace(plans[0], is_list=True, mechanics=())
    return plans


def daily_plans(count, longest_words):
    like_usual = [(daily, max(usual, EASIEST_DAILY_LIKE_LEVEL)) for usual, daily in DAILY_RANGES]
    like_usual.append((count, len(longest_words)))
    plans = []
    for number in range(1, count + 1):
        level = round(_interpolate(like_usual, number))
        plan = _wave(number, level, longest_words[level - 1])
        plans.append(
            replace(
                plan,
                letters=max(plan.letters, FEWEST_DAILY_LETTERS),
                words=max(plan.words, FEWEST_DAILY_WORDS),
                mechanics=("daily_level",),
                distinct_letters=number == 1,  # It teaches the daily rules, so it is kept plain.
            )
        )
    return plans


def _wave(number, level, longest):
    step = (number - 1) % len(WAVE)
    more_letters, more_words = WAVE[step]
    is_list = step == LIST_STEP_OF_WAVE
    words = max(round(_interpolate(WORDS_BY_LEVEL, level)) + more_words, FEWEST_WORDS)
    return Plan(
        letters=max(longest + more_letters, 4 if level <= LAST_LEVEL_OF_FOUR_LETTERS else 5),
        words=min(words, MOST_WORDS_IN_LIST) if is_list else words,
        stage=level / WORDS_BY_LEVEL[-1][0],
        is_list=is_list,
    )


def _mechanics(number):
    """A new mechanic shows on two levels running; after that the known ones take turns."""
    known = [name for name, first in FIRST_LEVEL_OF_MECHANIC.items() if first <= number]
    if known and number - FIRST_LEVEL_OF_MECHANIC[known[-1]] <= 1:
        special = known[-1]
    elif known and number % MECHANIC_INTERVAL == 0:
        special = known[number // MECHANIC_INTERVAL % len(known)]
    else:
        return ("standard",)
    return (special, "standard")


def _interpolate(points, x):
    for (left, low), (right, high) in zip(points, points[1:]):
        if x <= right:
            return low + (high - low) * (x - left) / (right - left)
    return points[-1][1]
