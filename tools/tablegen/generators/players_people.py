"""The person columns of the player catalogue: names, pictures, height and
birth, clubs and nations. The rows of one person (a version group, or a lower
version and its namesake) are filled together so that they agree; the counts
the catalogue states (name lengths, picture-name digits, the club and nation
matrices) are met by handing out capacities, largest persons first.

Names are invented: characters of the transliterated-name style drawn at
random, with the few famous names this could spell kept out."""

import calendar
import os
import random
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, _HERE)
import tsvlib  # noqa: E402

sys.path.insert(0, tsvlib.CONTENT_DIR)
import content  # noqa: E402

SEED = 20261231 + 2
DOT = "\u00b7"
PRODUCT = "Rallow"

# Rows of families 1 and 2 by name length; rows of families 3 and 4 by the length behind the product word.
NAME_LENGTHS = {1: 1, 2: 160, 3: 373, 4: 289, 5: 147, 6: 115, 7: 49, 8: 7, 9: 2}
PRODUCT_LENGTHS = {2: 36, 3: 50, 4: 30, 5: 10, 6: 5, 7: 1}
DOTTED_ROWS = 216
INITIAL_ROWS = 24
# Rows by the digit count of their numeric picture name.
PICTURE_DIGITS = {2: 13, 3: 13, 4: 59, 5: 47, 6: 359, 7: 584, 8: 194, 10: 1}
Z_PICTURE_PERSONS = (202080, 202081, 202082)
NAMESAKE_PAIRS = 10

# Premium rows whose name behind the product word is a nickname or a part of the base name,
# the one whose nickname starts with a capital letter, and those that drop the middle dot.
NICKNAMED = (400011, 400036, 400037, 400044, 400052)
CAPITAL_NICKNAME = 400052
UNDOTTED = (400013, 400114)

# Nation id -> rows by column: family 1; family-2 grades 1 to 6; family 3; family 4.
NATION_COLUMNS = ["f1", "g1", "g2", "g3", "g4", "g5", "g6", "f3", "f4"]
NATION_MATRIX = {
    101: [0, 17, 16, 17, 20, 8, 9, 0, 13], 102: [1, 16, 17, 15, 33, 3, 4, 0, 12],
    104: [2, 18, 15, 17, 11, 9, 12, 0, 14], 105: [1, 17, 26, 21, 16, 7, 12, 0, 14],
    106: [0, 12, 10, 12, 13, 8, 9, 0, 13], 107: [0, 7, 9, 4, 8, 7, 9, 0, 15],
    108: [0, 8, 20, 14, 21, 8, 5, 0, 12], 109: [4, 73, 34, 19, 19, 10, 8, 0, 12],
    110: [3, 163, 116, 67, 54, 15, 14, 13, 14],
}
# Club id -> rows of grades 1 to 4 (family-1 rows under grade 1).
CLUB_MATRIX = {
    201: [0, 0, 0, 19], 202: [1, 2, 3, 13], 203: [3, 0, 12, 4], 204: [2, 7, 10, 0], 205: [4, 5, 5, 12],
    206: [4, 5, 6, 9], 207: [5, 3, 3, 10], 208: [2, 3, 6, 14], 209: [5, 3, 4, 13], 210: [5, 6, 6, 10],
    211: [1, 4, 9, 4], 212: [6, 4, 11, 9], 213: [3, 8, 7, 3], 214: [3, 2, 4, 14], 215: [2, 10, 7, 0],
    216: [1, 6, 3, 11], 217: [3, 6, 10, 0], 218: [2, 11, 5, 2], 219: [3, 5, 12, 6],
}
FIXED_CLUBS = {100003: 212, 100010: 210, 200133: 206, 200148: 212}
# Rows whose club text is named: free-club id per row (the cut-short text, the country names).
FIXED_FREE_TEXTS = {200314: 117, 200209: 119, 200841: 120, 200853: 120, 200471: 2}
SHARED_FREE_TEXT = (3, 7)  # free club 3 stands in seven rows of club id -1 besides 200148

# Heights and birth years by kind of row: the stated extremes.
PROFILE_RANGES = {"f1": ((166, 190), (1971, 1988)), "g1": ((163, 202), (1972, 1994)),
                  "g2": ((165, 196), (1968, 1993)), "g3": ((168, 200), (1973, 1993)),
                  "g4": ((168, 198), (1978, 1993)), "f3": ((168, 194), (1979, 1991))}
PLACEHOLDER = (180, "1990-01-01")

# Syllable characters of transliterated names.
SYLLABLES = ("阿埃艾安奥巴贝本比波博布达德迪多杜恩法菲费弗富伽加盖戈格古哈海汉赫胡霍吉基加卡凯坎科克库拉莱兰劳勒雷里利"
             "林隆卢鲁伦洛马迈曼梅门米莫穆纳内尼诺努帕佩皮普奇切萨塞桑森沙舍斯索苏塔泰坦特提图托瓦维温沃乌西希夏谢"
             "辛休雅亚扬耶伊因尤泽扎佐")
INITIALS = "ABCDEFGHJKLMNPRSTVW"
# Famous transliterated names the random draw could otherwise spell.
AVOID = {"卡卡", "贝利", "梅西", "济科", "苏克", "罗纳尔多", "内马尔", "马拉多纳", "贝克汉姆", "齐达内", "亨利", "里瓦尔多",
         "罗马里奥", "克洛泽", "卡恩", "巴乔", "托蒂", "马尔蒂尼", "巴雷西", "普拉蒂尼", "克鲁伊夫", "贝肯鲍尔", "穆勒",
         "范巴斯滕", "古利特", "里杰卡尔德", "菲戈", "劳尔", "哈维", "伊涅斯塔", "卡西利亚斯", "布冯", "皮尔洛", "卡纳瓦罗",
         "欧文", "杰拉德", "兰帕德", "鲁尼", "德罗巴", "埃托奥", "舍甫琴科", "内德维德", "卡洛斯", "卡福", "苏亚雷斯",
         "莫德里奇", "萨拉赫", "莱万", "姆巴佩", "哈兰德", "格列兹曼", "贝尔", "阿扎尔", "德布劳内", "凯恩", "奥巴梅扬",
         "马内", "伊布", "卡瓦尼", "法尔考", "迪马利亚", "阿圭罗", "特维斯", "巴蒂", "巴蒂斯图塔", "克雷斯波", "维埃里",
         "因扎吉", "德尔皮耶罗", "维阿", "米拉", "尤西比奥", "加林查", "苏格拉底", "罗比尼奥", "阿德里亚诺", "卡卡·雷"}


def grade_column(fam, grade):
    if fam == 1:
        return "f1"
    if fam == 3:
        return "f3"
    if fam == 4:
        return "f4"
    return "g%d" % grade


def take_capacity(rng, cap, need, fits):
    """One key of CAP whose remaining count holds NEED and FITS it, drawn by
    remaining count; None when none is left."""
    keys = [k for k in sorted(cap) if cap[k] >= need and fits(k)]
    if not keys:
        return None
    pick = rng.choices(keys, [cap[k] for k in keys])[0]
    cap[pick] -= need
    return pick


class People:
    """PERSON maps each key to its person's key; the rows of one person share
    picture and name (family-4 rows by their own rule)."""

    def __init__(self, keys, grade, person, is_first):
        self.rng = random.Random(SEED)
        self.keys = keys
        self.grade = grade
        self.person = person
        self.is_first = is_first
        self.rows_of = {}
        for k in keys:
            self.rows_of.setdefault(person[k], []).append(k)

    @staticmethod
    def fam(key):
        return key // 100000

    # ---- pictures -----------------------------------------------------------------------------
    def pictures(self, shared):
        """Picture name per person; the persons of each SHARED pair of keys show one picture."""
        rng = self.rng
        cap = dict(PICTURE_DIGITS)
        owner = {p: p for p in self.rows_of}
        for a, b in shared:
            owner[self.person[b]] = self.person[a]
        size = {}
        for p, o in owner.items():
            size[o] = size.get(o, 0) + len(self.rows_of[p])
        pic = {}
        persons = sorted(size, key=lambda p: (-size[p], rng.random()))
        used = set()
        for p in persons:
            if p in {self.person[k] for k in Z_PICTURE_PERSONS}:
                while True:
                    name = "z%06d.png" % rng.randrange(100000, 1000000)
                    if name not in used:
                        break
            else:
                digits = take_capacity(rng, cap, size[p], lambda d: True)
                if digits is None:
                    raise ValueError("picture digits: no room for a person of %d rows" % size[p])
                while True:
                    name = "%d.png" % rng.randrange(10 ** (digits - 1), 10 ** digits)
                    if name not in used:
                        break
            used.add(name)
            pic[p] = name
        return {p: pic[o] for p, o in owner.items()}

    # ---- names --------------------------------------------------------------------------------
    def name_lengths(self, premium_of):
        """Length of each person's name (and of each shortened premium name behind the product word)."""
        rng = self.rng
        for attempt in range(100):
            cap12, capr = dict(NAME_LENGTHS), dict(PRODUCT_LENGTHS)
            length, short_len = {}, {}
            ok = True
            units = []
            singles = [p for p, ks in self.rows_of.items()
                       if len(ks) == 1 and self.fam(ks[0]) == 2 and p not in premium_of]
            rng.shuffle(singles)
            pairs = [(singles[2 * i], singles[2 * i + 1]) for i in range(NAMESAKE_PAIRS)]
            paired = {p for pair in pairs for p in pair}
            for p in self.rows_of:
                if p not in paired:
                    units.append((p,))
            units += pairs

            def rows12(unit):
                return sum(1 for p in unit for k in self.rows_of[p] if self.fam(k) <= 2)

            def order(unit):
                p = unit[0]
                prem = premium_of.get(p)
                return (0 if prem in UNDOTTED + NICKNAMED else 1 if prem else 2 if 200004 in self.rows_of[p] else 3,
                        -rows12(unit), rng.random())

            for unit in sorted(units, key=order):
                p = unit[0]
                n12 = rows12(unit)
                prem = premium_of.get(p)
                longest = 7 if prem else 9
                shortest = 5 if prem in UNDOTTED else 3 if prem in NICKNAMED or 200004 in self.rows_of[p] else 1
                if prem:
                    whole = sum(1 for k in self.rows_of[p] if self.fam(k) in (3, 4)) - (1 if prem in UNDOTTED + NICKNAMED else 0)
                    pick = take_capacity(rng, cap12, n12, lambda n: shortest <= n <= longest and capr.get(n, 0) >= whole)
                    if pick is None:
                        ok = False
                        break
                    capr[pick] -= whole
                    if prem in UNDOTTED:
                        want = [pick - 1]
                    elif prem in NICKNAMED:
                        want = list(range(2, pick))
                    else:
                        want = []
                    if want:
                        s = take_capacity(rng, capr, 1, lambda n: n in want)
                        if s is None:
                            ok = False
                            break
                        short_len[prem] = s
                else:
                    pick = take_capacity(rng, cap12, n12, lambda n: shortest <= n <= longest)
                    if pick is None:
                        ok = False
                        break
                for q in unit:
                    length[q] = pick
            if ok:
                return length, short_len, pairs
        raise ValueError("no name lengths meet the stated counts")

    def choose_marks(self, length, premium_of, paired):
        """The persons whose name has a middle dot, and those of them with a Latin initial."""
        rng = self.rng

        def dotted_rows(p):
            prem = premium_of.get(p)
            return sum(1 for k in self.rows_of[p] if not (self.fam(k) == 4 and prem in UNDOTTED + NICKNAMED))

        must = {p for p, prem in premium_of.items() if prem in UNDOTTED}
        nick = {p for p, prem in premium_of.items() if prem in NICKNAMED}
        for attempt in range(200):
            dotted = set(must)
            left = DOTTED_ROWS - sum(dotted_rows(p) for p in must)
            pool = [p for p in self.rows_of if p not in dotted and p not in nick and p not in paired and length[p] >= 5]
            pool.sort(key=lambda p: (-dotted_rows(p), -rng.random() * length[p] ** 2))
            big = [p for p in pool if dotted_rows(p) > 1]
            small = [p for p in pool if dotted_rows(p) == 1]
            rng.shuffle(big)
            for p in big[:len(big) // 2]:
                if dotted_rows(p) <= left:
                    dotted.add(p)
                    left -= dotted_rows(p)
            small.sort(key=lambda p: -rng.random() * length[p] ** 2)
            for p in small:
                if left == 0:
                    break
                dotted.add(p)
                left -= 1
            if left != 0:
                continue
            initial_pool = [p for p in sorted(dotted) if p not in must and p not in premium_of and length[p] >= 4]
            initial_pool.sort(key=lambda p: (len(self.rows_of[p]), rng.random()))
            initials, left = set(), INITIAL_ROWS
            for p in initial_pool:
                if len(self.rows_of[p]) <= left:
                    initials.add(p)
                    left -= len(self.rows_of[p])
                if left == 0:
                    return dotted, initials
        raise ValueError("no choice of dotted names meets the stated counts")

    def syllables(self, n):
        out = []
        while len(out) < n:
            ch = self.rng.choice(SYLLABLES)
            if not out or ch != out[-1]:
                out.append(ch)
        return "".join(out)

    def spell(self, n, dotted, initial):
        rng = self.rng
        if initial:
            letters = "".join(rng.choice(INITIALS) for _ in range(1 if n < 6 or rng.random() < 0.7 else 2))
            return letters + DOT + self.syllables(n - len(letters) - 1)
        if dotted:
            # Given name and surname of two to five characters each.
            given = rng.randint(max(2, n - 6), min(4, n - 3))
            return self.syllables(given) + DOT + self.syllables(n - given - 1)
        return self.syllables(n)

    def names(self, premium_of):
        length, short_len, pairs = self.name_lengths(premium_of)
        dotted, initials = self.choose_marks(length, premium_of, {p for pair in pairs for p in pair})
        partner = {}
        for a, b in pairs:
            partner[b] = a
        used = set()
        name = {}
        for p in sorted(self.rows_of):
            if p in partner:
                continue
            while True:
                text = self.spell(length[p], p in dotted, p in initials)
                if text not in used and not any(bad in text for bad in AVOID):
                    break
            used.add(text)
            name[p] = text
        for b, a in partner.items():
            name[b] = name[a]
        premium_name = {}
        for p, prem in premium_of.items():
            base = name[p]
            if prem in UNDOTTED:
                behind = base.replace(DOT, "")
            elif prem in NICKNAMED:
                n = short_len[prem]
                plain = base.replace(DOT, "")
                behind = (INITIALS[prem % len(INITIALS)] + plain[-(n - 1):]) if prem == CAPITAL_NICKNAME else plain[-n:]
            else:
                behind = base
            premium_name[prem] = PRODUCT + behind
        return name, premium_name

    # ---- height and birth -----------------------------------------------------------------------
    def profiles(self):
        rng = self.rng
        out = {}
        parts = {}
        for k in self.keys:
            f, g = self.fam(k), self.grade[k]
            if f == 4 or (f == 2 and g >= 5):
                out[k] = PLACEHOLDER
            else:
                parts.setdefault(grade_column(f, g), []).append(k)
        for col in sorted(parts):
            (hlo, hhi), (ylo, yhi) = PROFILE_RANGES[col]
            ks = parts[col]
            for k in ks:
                h = 180 if rng.random() < 0.025 else int(round(rng.gauss(183, 6.6)))
                y = int(round(rng.gauss(1984, 3.9)))
                out[k] = (min(hhi, max(hlo, h)), min(yhi, max(ylo, y)))
            ends = rng.sample(ks, 4)
            out[ends[0]] = (hlo, out[ends[0]][1])
            out[ends[1]] = (hhi, out[ends[1]][1])
            out[ends[2]] = (out[ends[2]][0], ylo)
            out[ends[3]] = (out[ends[3]][0], yhi)
            for k in ks:
                h, y = out[k]
                month = rng.randint(1, 12)
                day = rng.randint(1, calendar.monthrange(y, month)[1])
                if (y, month, day) == (1990, 1, 1):
                    day = 2
                out[k] = (h, "%d-%02d-%02d" % (y, month, day))
        return out

    # ---- nations ------------------------------------------------------------------------------
    def nations(self, city_rows, apart):
        """Nation id per key, and the country text of each catch-all person: every
        person but the family-3 rows (the city) keeps one nation; each key of APART
        stands alone, of another nation than the key it maps to."""
        rng = self.rng
        col_index = {c: i for i, c in enumerate(NATION_COLUMNS)}
        units = {}
        for k in self.keys:
            if k in city_rows:
                continue
            owner = k if k in apart else self.person[k]
            units.setdefault(owner, []).append(k)
        for attempt in range(300):
            cap = {n: list(v) for n, v in NATION_MATRIX.items()}
            for k in city_rows:
                cap[110][col_index["f3"]] -= 1
            nation = {}
            ok = True
            order = sorted(units, key=lambda u: (u in apart, -len(units[u]), rng.random()))
            for u in order:
                need = {}
                for k in units[u]:
                    c = col_index[grade_column(self.fam(k), self.grade[k])]
                    need[c] = need.get(c, 0) + 1
                fits = [n for n in sorted(cap) if all(cap[n][c] >= v for c, v in need.items())
                        and (u not in apart or n != nation[apart[u]])]
                if not fits:
                    ok = False
                    break
                weights = [min(cap[n][c] for c in need) for n in fits]
                n = rng.choices(fits, weights)[0]
                for c, v in need.items():
                    cap[n][c] -= v
                for k in units[u]:
                    nation[k] = n
            if ok:
                break
        else:
            raise ValueError("no nation assignment meets the nation matrix")
        for k in city_rows:
            nation[k] = 110
        countries = content.entries("country")
        catch_all = [u for u in sorted(units) if nation[units[u][0]] == 110]
        rng.shuffle(catch_all)
        country = {}
        for i, u in enumerate(catch_all):
            entry = countries[i] if i < len(countries) else rng.choice(countries)
            for k in units[u]:
                country[k] = entry
        return nation, country

    # ---- clubs --------------------------------------------------------------------------------
    def clubs(self):
        """Club id and club text per key."""
        rng = self.rng
        clubs = content.by_id("club")
        free = content.by_id("freeclub")
        groups = content.entries("clubgroup")
        lone = content.entries("loneclub")[0]
        club, text = {}, {}
        for k in self.keys:
            f, g = self.fam(k), self.grade[k]
            if f == 4:
                club[k] = groups[2]["id"] if self.is_first(k) else groups[0]["id"]
                text[k] = groups[2]["name"]
            elif f == 2 and g in (5, 6):
                club[k] = 220
                text[k] = groups[0]["name"] if g == 5 else groups[1]["name"]
            elif f == 3:
                club[k] = -1
                text[k] = free[2 if k == 300013 else 1]["name"]
        cap = {c: list(v) for c, v in CLUB_MATRIX.items()}
        for k, c in FIXED_CLUBS.items():
            club[k] = c
            cap[c][self.grade[k] - 1] -= 1
            text[k] = lone["name"] if k == 200133 else free[SHARED_FREE_TEXT[0]]["name"] if k == 200148 else clubs[c]["name"]
        open_rows = [k for k in self.keys if k not in club and k not in FIXED_FREE_TEXTS and self.fam(k) == 2]
        for g in (1, 2, 3, 4):
            part = [k for k in open_rows if self.grade[k] == g]
            rng.shuffle(part)
            it = iter(part)
            for c in sorted(cap):
                for _ in range(cap[c][g - 1]):
                    k = next(it)
                    club[k] = c
                    text[k] = clubs[c]["name"]
        rest = [k for k in self.keys if k not in club]
        for k, fid in FIXED_FREE_TEXTS.items():
            club[k] = -1
            text[k] = free[fid]["name"]
        rest = [k for k in rest if k not in FIXED_FREE_TEXTS]
        rng.shuffle(rest)
        spread = [e["id"] for e in content.entries("freeclub") if e["id"] not in (1, 2, 117, 119, 120)]
        fill = [SHARED_FREE_TEXT[0]] * (SHARED_FREE_TEXT[1] - 1)
        fill += spread
        for i, k in enumerate(rest):
            fid = fill[i] if i < len(fill) else rng.choice([s for s in spread if s != SHARED_FREE_TEXT[0]])
            club[k] = -1
            text[k] = free[fid]["name"]
        return club, text
