"""Lays words out as a connected, compact crossword."""

from collections import defaultdict
from dataclasses import dataclass

MOST_COLUMNS = 10
MOST_ROWS = 9  # The board is wider than tall.
ATTEMPTS = 12

# What makes a layout good, in cells of its bounding box.
CROSSING_WORTH = 7
LONG_SIDE_COST = 6  # The longer side decides how small the tiles get.
CHANCE = 6

RIGHT = (1, 0)
DOWN = (0, 1)


@dataclass(frozen=True)
class Placement:
    word: str
    x: int
    y: int
    step: tuple


@dataclass(frozen=True)
class Crossword:
    columns: int
    rows: int
    placements: list  # Counted from (0, 0), the top left corner of the tight box.


def build(words, count, random):
    """The best crossword found of up to `count` words: the first, then the earliest that fit."""
    grids = [_fill(words, count, random) for _ in range(ATTEMPTS)]
    return max(grids, key=lambda grid: (len(grid.placements), grid.worth())).finish()


def _fill(words, count, random):
    grid = _Grid()
    grid.place(Placement(words[0], 0, 0, RIGHT if random.random() < 0.6 else DOWN))
    wanted = sorted(words[1:count], key=lambda word: 2 * random.random() - len(word))
    missed = [word for word in wanted if not grid.add(word, random)]
    for word in missed + words[count:]:
        if len(grid.placements) < count:
            grid.add(word, random)
    return grid


def _box_cost(box):
    left, top, right, bottom = box
    columns, rows = right - left + 1, bottom - top + 1
    if columns > MOST_COLUMNS or rows > MOST_ROWS:
        return None
    return columns * rows + LONG_SIDE_COST * max(columns, rows + 1)


class _Grid:
    def __init__(self):
        self.placements = []
        self._letters = {}
        self._cells_by_letter = defaultdict(list)
        self._steps = defaultdict(list)  # The directions of the words through a cell.
        self._box = (0, 0, 0, 0)

    def add(self, word, random):
        """Puts the word where it fits best; false when it fits nowhere."""
        best, best_worth = None, None
        for x, y, step in self._starts(word):
            cost = _box_cost(self._box_with(len(word), x, y, step))
            crossings = cost and self._crossings(word, x, y, step)
            if crossings:
                worth = CROSSING_WORTH * crossings - cost + CHANCE * random.random()
                if best is None or worth > best_worth:
                    best, best_worth = Placement(word, x, y, step), worth
        if best:
            self.place(best)
        return best is not None

    def place(self, placement):
        dx, dy = placement.step
        for i, letter in enumerate(placement.word):
            cell = (placement.x + dx * i, placement.y + dy * i)
            if cell not in self._letters:
                self._letters[cell] = letter
                self._cells_by_letter[letter].append(cell)
            self._steps[cell].append(placement.step)
        self._box = self._box_with(len(placement.word), placement.x, placement.y, placement.step)
        self.placements.append(placement)

    def worth(self):
        letters = sum(len(placement.word) for placement in self.placements)
        return CROSSING_WORTH * (letters - len(self._letters)) - _box_cost(self._box)

    def finish(self):
        left, top, right, bottom = self._box
        placements = [Placement(p.word, p.x - left, p.y - top, p.step) for p in self.placements]
        return Crossword(right - left + 1, bottom - top + 1, placements)

    def _starts(self, word):
        """Each start from which the word would cross a letter that nothing crosses yet."""
        for i, letter in enumerate(word):
            for x, y in self._cells_by_letter[letter]:
                steps = self._steps[x, y]
                if len(steps) == 1:
                    dy, dx = steps[0]
                    yield x - dx * i, y - dy * i, (dx, dy)

    def _box_with(self, length, x, y, step):
        left, top, right, bottom = self._box
        last_x, last_y = x + step[0] * (length - 1), y + step[1] * (length - 1)
        return min(left, x), min(top, y), max(right, last_x), max(bottom, last_y)

    def _crossings(self, word, x, y, step):
        """How many words it would cross; 0 when it would clash with one or touch one sideways."""
        dx, dy = step
        letters = self._letters
        if (x - dx, y - dy) in letters or (x + dx * len(word), y + dy * len(word)) in letters:
            return 0
        crossings = 0
        for letter in word:
            if (x, y) in letters:
                if letters[x, y] != letter or step in self._steps[x, y]:
                    return 0
                crossings += 1
            elif (x + dy, y + dx) in letters or (x - dy, y - dx) in letters:
                return 0
            x, y = x + dx, y + dy
        return crossings
