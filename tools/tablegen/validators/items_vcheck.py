"""What the item, buff, special-buff and task validators add to the shared
checks: a rule test that names its row, and the tables' common figures."""


def need(check, ok, where, rule):
    """Records RULE as broken at WHERE (a row, or a text such as "table")
    unless OK holds; returns OK."""
    if not ok:
        check.fail(where.where() if hasattr(where, "where") else str(where), rule, kind=rule)
    return ok


def counted(rows, field, value):
    return sum(1 for row in rows if row[field] == value)
