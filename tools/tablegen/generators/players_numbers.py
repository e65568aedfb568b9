"""The player catalogue's attribute names and the roundings and key family
that the catalogue's build and its balance pass share."""

ATTRS = ["hit", "defend", "speed", "skill", "body"]


def fam(key):
    return key // 100000


def rhu(x):
    """Nearest whole number, exact halves upward (the products are of short decimals)."""
    return int(x + 0.5 + 1e-9)


def rdown(x):
    return int(x + 1e-9)
