"""Checks the team-creation choices: keys 10001 to 10015 without a gap (the
wizard counts the rows and walks the keys from 10001), the file names and ids
that follow the row number, the listed stars and their positions, and the
honours lines. Once the player catalogue is in the folder, each star must be
a grade-4 row that holds its top level, 12, at the choice's position.
Usage: Create.py TABLES_DIR"""

import sys

import _tablecheck as tc

FIELDS = ["id", "teamId", "teamLogo", "jerseyId", "jerseyLogo", "starId", "starLogo", "site", "starDesc"]
TEXT = {"teamLogo", "jerseyLogo", "starLogo", "starDesc"}

STARS = {
    1: (200139, 1), 2: (200176, 1), 3: (200247, 2), 4: (200147, 3), 5: (200134, 4),
    6: (200141, 5), 7: (200143, 6), 8: (200160, 7), 9: (200142, 7), 10: (200117, 8),
    11: (200287, 11), 12: (200233, 12), 13: (200154, 13), 14: (200162, 13), 15: (200111, 14),
}
# The catalogue's position levels in position-id order (id 1 is ST).
LEVEL_FIELDS = "STlv AMRlv AMLlv AMClv MRlv MLlv MClv DMClv WBRlv WBLlv DRlv DLlv DClv GKlv".split()


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "teamId")
    if not rows:
        return
    check.keys(rows, range(10001, 10016))
    for row in rows:
        n = row["id"]
        if n not in STARS:
            continue
        check.expect(row, "teamId", 10000 + n, "10000 + id")
        check.expect(row, "jerseyId", 20000 + n, "20000 + id")
        check.expect(row, "teamLogo", "teamLogo%d.png" % n, "the badge file of row %d" % n)
        check.expect(row, "jerseyLogo", "jerseyLogo%d.png" % n, "the jersey file of row %d" % n)
        check.expect(row, "starLogo", "starLogo%d.png" % n, "the star picture of row %d" % n)
        check.expect(row, "starId", STARS[n][0], "the star list")
        check.expect(row, "site", STARS[n][1], "the star list")
        text = row["starDesc"]
        if not (text.startswith("荣耀：") and 24 <= len(text) <= 50 and "\n" not in text):
            check.fail(row.where(), "starDesc is not one line of 24 to 50 characters beginning 荣耀：")
    sites = {row["site"] for row in rows}
    if sites != set(range(1, 15)) - {9, 10}:
        check.fail("table", "the stars cover positions %s, not every position but 9, 10 and 15" % sorted(sites))

    players = tc.other_table(check, tables_dir, "Playernature", "playerid")
    if players is None:
        return
    for row in rows:
        player = players.get(str(row["starId"]))
        if player is None:
            check.fail(row.where(), "star %s is not in the player catalogue" % row["starId"], kind="star")
            continue
        levels = [int(player[field]) for field in LEVEL_FIELDS]
        site = row["site"]
        if player.get("worth") != "4" or player.get("createplayer") != "0":
            check.fail(row.where(), "star %s is not a grade-4 player without the creation flag" % row["starId"], kind="star")
        if site and 1 <= site <= 14 and not (levels[site - 1] == 12 == max(levels)):
            check.fail(row.where(), "star %s does not hold its top level 12 at position %d" % (row["starId"], site),
                       kind="star")


if __name__ == "__main__":
    sys.exit(tc.run("Create", validate))
