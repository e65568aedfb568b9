"""Reward slots as the competition reward tables store them: (item id, item
name, count). Ids 1 to 3 are money, experience and reputation and carry
their names in the slot; an empty slot is (-1, "a", -1)."""

EMPTY = (-1, "a", -1)
MONEY, EXPERIENCE, REPUTATION = 1, 2, 3
NAMES = {MONEY: "资金", EXPERIENCE: "经验", REPUTATION: "声望"}


def basic(kind, count):
    return (kind, NAMES[kind], count)


def triple_fields(prefix, count, name_suffix="name", count_suffix="count"):
    out = []
    for n in range(1, count + 1):
        out += ["%s%d" % (prefix, n), "%s%d%s" % (prefix, n, name_suffix), "%s%d%s" % (prefix, n, count_suffix)]
    return out


def cells(slots, width):
    """The cells of SLOTS padded with empty slots to WIDTH slots."""
    out = []
    for slot in list(slots) + [EMPTY] * (width - len(slots)):
        out += list(slot)
    return out
