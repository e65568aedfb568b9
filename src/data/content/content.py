"""The shared content list: invented nation, country, city and club names,
their short forms and pinyin, and the badge clubs, so that every table names
them alike. Generators read it like this:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))
    import content
    nations = content.entries("nation")      # [{"id": 101, "name": ..., ...}, ...]
"""

import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "..", "tables", "generators"))
import tsvlib  # noqa: E402

PATH = os.path.join(_HERE, "content.tsv")
_cache = None


def _load():
    global _cache
    if _cache is None:
        fields, rows = tsvlib.read_table(PATH)
        _cache = []
        for row in rows:
            entry = dict(zip(fields, row))
            entry["id"] = int(entry["id"])
            _cache.append(entry)
    return _cache


def entries(kind):
    """Every entry of KIND ("nation", "country", "city", "club", "clubgroup",
    "loneclub", "freeclub", "badge") in file order."""
    return [e for e in _load() if e["kind"] == kind]


def by_id(kind):
    """KIND's entries keyed by id (clubgroup has two entries under 220: use entries())."""
    return {e["id"]: e for e in entries(kind)}
