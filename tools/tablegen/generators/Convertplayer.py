"""Writes the premium-card exchange table, derived from the committed player
table's premium versions: python3 Convertplayer.py [OUT.tsv]. After a change
of Playernature.tsv run it again."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import players_rules  # noqa: E402
import tsvlib  # noqa: E402


def main():
    builder = players_rules.Builder()
    rows = builder.read_rows(os.path.join(tsvlib.TABLES_DIR, "Playernature.tsv"))
    fields, out = builder.exchange_rows(rows)
    tsvlib.write_table(tsvlib.output_path("Convertplayer.tsv"), fields, out)


if __name__ == "__main__":
    main()
