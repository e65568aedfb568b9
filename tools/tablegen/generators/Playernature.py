"""Writes the player table: python3 Playernature.py [OUT.tsv]."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import players_rules  # noqa: E402
import tsvlib  # noqa: E402


def main():
    fields, rows = players_rules.Builder().build()
    tsvlib.write_table(tsvlib.output_path("Playernature.tsv"), fields, [[r[f] for f in fields] for r in rows])


if __name__ == "__main__":
    main()
