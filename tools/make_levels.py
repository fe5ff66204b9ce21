#!/usr/bin/env python3
"""Builds Assets/levels.json, the wordwheel level file.

Words come from the small SCOWL lists (common English words) and must be
WordNet lemmas; each word's clue is the gloss of its most frequent WordNet
sense, trimmed to one short clause that does not give the answer away. Each
level's wheel holds the letters of one common word, shuffled, and its table
holds that word plus the most common shorter words spelled from the same
letters. Levels grow from 3 letters and 3 words to 7 letters and 8 words.

Only the standard library is used and the output is fully determined by
the installed word data and the fixed seed below.

    python3 tools/make_levels.py            # write Assets/levels.json
    python3 tools/make_levels.py --check    # validate the written file
"""

import argparse
import json
import os
import random
import re
import sys
from collections import Counter, defaultdict, namedtuple

WORDNET_DIR = "/usr/share/wordnet"
SCOWL_DIR = "/usr/share/dict/scowl"
SCOWL_LISTS = ("english-words", "american-words")
SCOWL_SIZES = (10, 20, 35)
SEED = 4207

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "Assets", "levels.json")

MIN_LEVELS = 400
MAX_DEFINITION = 90
MIN_WORDS = 3
MAX_WORDS = 8

# (last level of the stretch, letters on the wheel, words in the table).
# Both counts only ever grow, so every level is at least as big as the last.
SCHEDULE = (
    (10, 3, 3),
    (50, 4, 3),
    (80, 4, 4),
    (130, 5, 4),
    (200, 5, 5),
    (270, 6, 5),
    (350, 6, 6),
    (410, 7, 6),
    (460, 7, 7),
    (500, 7, 8),
)

POS_FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}
# Sense keys number the parts of speech; 5 is an adjective satellite.
SENSE_KEY_POS = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}
POS_ORDER = "nvar"

# Words kept out of the game whatever the data says. The list is generous:
# a harmless word lost costs nothing, an offensive one shown costs a player.
OFFENSIVE = """
    chink coon dago dike dyke fag faggot gook gyp gypsy honky jap jew kike
    kraut limey mick negro nig nigger nip paddy paki redskin spic squaw
    wetback wog wop yank homo queer pansy fairy lesbian gay racist nazi slave
    idiot moron retard cretin imbecile dunce dolt dork nerd geek jerk twit
    git sod oaf lout slob scum swine cur creep sleaze skank bimbo wimp sissy
    dimwit nitwit halfwit bonehead loser freak dumb stupid fool fat ugly
    lame spaz cripple midget hag witch tramp hobo slag tart floozy harlot
    strumpet wench hussy bitch bastard cunt twat prick dick cock pussy
    ass arse bum butt rump fanny booty bugger bloody bollocks damn hell
    crap shit piss pee wee poo poop potty turd dung fart puke vomit feces
    faeces urine loo sex sexy sexual sensual lewd bawdy smut filth porn
    nude naked strip stripper horny lust kinky orgy incest erotic erection
    orgasm climax nipple breast bosom boob bra buttock groin crotch vagina
    penis testicle scrotum womb semen sperm spunk condom virgin seduce
    grope fondle pervert whore slut hooker pimp rape hump screw snatch
    dope stoned toke weed pot hash coke crack heroin opium meth lsd acid
    speed smack grass joint trip junkie addict hemp hooch liquor booze
    drunk beer ale lager gin rum wine vodka whisky whiskey sniff snort
    inject needle kill killer murder slay stab shoot gun rifle bomb suicide
    torture behead lynch massacre slaughter strangle maim
    god sin satan devil demon hades jesus christ allah koran bible
"""

# Words whose WordNet entry would mislead a player: short forms, symbols,
# interjections, contractions without their apostrophe, Latin, and words
# whose most frequent sense is far from what the player has in mind.
# Dictionary phrasing a player would stumble over (patterns), and what the clue says instead.
PLAIN_WORDING = {r" without spec\w+": ", no matter which"}

MISLEADING = """
    abs ads aah ahh ahem ugh hmm eek ooh oho pah pooh tut tsk shh huh nah
    yep yup abb aft alb ami ana ani ate bis cis dis ens eta ifs ins its mis
    nis ors pas pis res tis ups uta yea can cant wont sic thou non gee
    either fewest shared trapped taking removed van holy betting char mod
"""

DENY = set(OFFENSIVE.split()) | set(MISLEADING.split())

# The worst of them must not even be spellable on a wheel, though the
# player would find no cell for them.
NEVER_SPELL = """
    chink coon dago dyke fag faggot gook honky jap kike kraut negro nigger
    paki redskin spic squaw wetback wog wop nazi homo cunt twat prick dick
    cock pussy bitch bastard shit piss turd poop crap fart whore slut porn
    rape wank penis vagina anus anal semen sperm tits boob nude horny
""".split()

# Glosses that mark a sense as an insult or as vulgar. A word whose main
# senses read like that stays out of the game; a late sense alone (an old
# slur on an everyday word) does not, since the clue shows the main sense.
INSULT = re.compile(
    r"\bethnic slur|\b(offensive|disparaging|derogatory|insulting|obscene|"
    r"vulgar|contemptuous) (slang|terms?|names?|words?|expressions?|"
    r"reference)\b|\bvulgar\b|\bobscene\b",
    re.IGNORECASE,
)
INSULT_SENSES = 2

# The only two-letter words the smallest wheels may use; the rest of the
# two-letter lemmas in the data are symbols and abbreviations.
TWO_LETTER = set("go up ox ax so do be no on in by at to it is as an am we of or if my oh".split())

# Topics a clue should not touch even when it is the word's main sense.
UNFIT_GLOSS = re.compile(
    r"\b(sexual|sexually|genital|genitals|penis|vagina|vulva|anus|rectum|"
    r"buttocks|feces|excrement|urine|urinate|defecate|narcotic|marijuana|"
    r"cannabis|cocaine|heroin|prostitute|intercourse|copulate|masturbat\w*|"
    r"homosexual|lesbian|erotic|pornograph\w*|nazi)\b",
    re.IGNORECASE,
)

SUFFIXES = ("s", "es", "ed", "ing", "er", "e", "d", "r", "y", "ly", "est")

# Regular inflections as (ending, what replaces it in the base form).
INFLECTIONS = (
    ("s", ""),
    ("es", ""),
    ("ies", "y"),
    ("ed", ""),
    ("d", ""),
    ("ing", ""),
    ("ing", "e"),
)

Sense = namedtuple("Sense", "pos spelling gloss members tags")

# A sense other than the first is a fair clue only while it carries this
# share of the word's most used sense; words without usage data only use
# their first few senses.
MAIN_SENSE_SHARE = 0.25
UNTAGGED_SENSES = 2
RARE_SIZE = 35

# A clue cut at a comma must not end on a word that needs more after it.
DANGLING = set(
    "a an the of to by for from with in on at into onto as or and but that "
    "which who whose than such its their his her very more most is are was "
    "were be been being one two three four five six seven eight nine ten".split()
)


# ---------------------------------------------------------------- word data


def read_lines(path, encoding="utf-8"):
    with open(path, encoding=encoding, errors="replace") as handle:
        return handle.read().splitlines()


def load_scowl():
    """Maps each common lower-case word to the smallest SCOWL size holding it."""
    sizes = {}
    for size in SCOWL_SIZES:
        for name in SCOWL_LISTS:
            path = os.path.join(SCOWL_DIR, "%s.%d" % (name, size))
            if not os.path.exists(path):
                continue
            for word in read_lines(path, "latin-1"):
                if re.fullmatch(r"[a-z]+", word) and word not in sizes:
                    sizes[word] = size
    if not sizes:
        sys.exit("SCOWL lists missing: apt-get install -y scowl")
    return sizes


class WordNet:
    """The parts of WordNet the generator needs: senses in frequency order,
    their glosses, sense tag counts and the irregular inflections."""

    def __init__(self, directory):
        if not os.path.exists(os.path.join(directory, "index.noun")):
            sys.exit("WordNet missing: apt-get install -y wordnet-base")
        self.senses = defaultdict(dict)  # lemma -> pos -> [offsets]
        self.synsets = {}  # (pos, offset) -> (members, gloss)
        self.tags = Counter()  # (lemma, pos) -> tagged occurrences
        self.sense_tags = Counter()  # (lemma, pos, sense number) -> tags
        self.forms = defaultdict(set)  # lemma -> irregular inflections
        self.bases = defaultdict(set)  # irregular inflection -> lemmas
        for pos, name in POS_FILES.items():
            self._read_index(os.path.join(directory, "index." + name), pos)
            self._read_data(os.path.join(directory, "data." + name), pos)
            self._read_exceptions(os.path.join(directory, name + ".exc"))
        self._read_counts(os.path.join(directory, "cntlist.rev"))

    def _read_index(self, path, pos):
        for line in read_lines(path):
            if line.startswith(" "):
                continue
            fields = line.split()
            pointer_count = int(fields[3])
            sense_count = int(fields[2])
            offsets = fields[6 + pointer_count:]
            self.senses[fields[0]][pos] = offsets[:sense_count]

    def _read_data(self, path, pos):
        for line in read_lines(path):
            if line.startswith(" "):
                continue
            head, _, gloss = line.partition(" | ")
            fields = head.split()
            count = int(fields[3], 16)
            members = [re.sub(r"\(.*\)$", "", fields[4 + 2 * i]) for i in range(count)]
            self.synsets[(pos, fields[0])] = (members, gloss.strip())

    def _read_exceptions(self, path):
        for line in read_lines(path):
            fields = line.split()
            for base in fields[1:]:
                self.forms[base].add(fields[0])
                self.bases[fields[0]].add(base)

    def _read_counts(self, path):
        for line in read_lines(path):
            key, number, count = line.split()
            lemma, _, rest = key.partition("%")
            pos = SENSE_KEY_POS[rest[0]]
            self.tags[(lemma, pos)] += int(count)
            self.sense_tags[(lemma, pos, int(number))] += int(count)

    def has(self, lemma):
        return lemma in self.senses

    def pos_by_frequency(self, lemma):
        """The lemma's parts of speech, most used first."""
        present = self.senses.get(lemma, {})

        def weight(pos):
            return (-self.tags[(lemma, pos)], -len(present[pos]), POS_ORDER.index(pos))

        return sorted(present, key=weight)

    def glosses(self, lemma):
        """Every sense of the lemma, most frequent part of speech first,
        each part of speech in WordNet's sense order."""
        for pos in self.pos_by_frequency(lemma):
            for number, offset in enumerate(self.senses[lemma][pos], 1):
                members, gloss = self.synsets[(pos, offset)]
                spelling = next((m for m in members if m.lower() == lemma), lemma)
                tags = self.sense_tags[(lemma, pos, number)]
                yield Sense(pos, spelling, gloss, members, tags)

    def inflects(self, lemma, common):
        """True when the lemma is also an inflected form (plural, past,
        participle) of another common noun or verb, as 'lied' or 'won'."""
        bases = set()
        for ending, base in INFLECTIONS:
            if lemma.endswith(ending) and len(lemma) - len(ending) + len(base) >= 3:
                bases.add(lemma[: -len(ending)] + base)
        if len(lemma) >= 5 and lemma.endswith("ed") and lemma[-3] == lemma[-4]:
            bases.add(lemma[:-3])
        bases |= self.bases.get(lemma, set())
        bases.discard(lemma)
        return any(
            common.get(b, 99) <= 35 and ({"n", "v"} & set(self.senses.get(b, {})))
            for b in bases
        )

    def frequency(self, lemma):
        return sum(self.tags[(lemma, pos)] for pos in POS_FILES)


# -------------------------------------------------------------- definitions


def stems(word):
    """The answer and its bare stems ('fitted' gives 'fitt' and 'fit',
    'easily' gives 'easi' and 'eas'); any of them in a clue gives it away."""
    word = word.lower()
    found = {word}
    for suffix in SUFFIXES:
        stem = word[: -len(suffix)]
        if not word.endswith(suffix) or len(stem) < 3:
            continue
        found.add(stem)
        if len(stem) >= 4 and stem[-1] == stem[-2] and stem[-1] not in "aeiou":
            found.add(stem[:-1])
        if stem.endswith("i"):
            found.add(stem[:-1])
    return found


def shared_prefix(word):
    """How many leading letters a clue word must share with the answer to
    give it away ('anger' for 'angry')."""
    return 3 if len(word) <= 5 else len(word) - 2


def gives_away(word, definition, forms=()):
    """True when the clue spells the answer, one of its stems or forms, or
    holds a word that starts like the answer (its first four letters, or
    most of it for a long answer)."""
    word = word.lower()
    text = definition.lower()
    if any(stem in text for stem in stems(word)):
        return True
    tokens = re.findall(r"[a-z]+", text)
    if len(word) >= 4 and any(t.startswith(word[:4]) for t in tokens):
        return True
    prefix = word[: shared_prefix(word)]
    if any(t.startswith(prefix) for t in tokens):
        return True
    return any(form.lower() in tokens for form in forms)


# Places where a long clue may end, best first: punctuation, then words
# that start a side clause, then plain conjunctions.
CLAUSE_BREAKS = (
    r"[,:] | - ",
    r" (?:especially|usually|often|typically|together with|consisting of|"
    r"which|who|whose|where|as in|such as) ",
    r" (?:and|or) ",
)
MIN_CLAUSE = 20

# Gloss clauses that describe how the word is used rather than what it means.
USAGE_NOTE = re.compile(
    r"^(?:(?:often|usually|sometimes|especially|chiefly|mainly|formerly|now) )?"
    r"(?:used|primarily)\b|^extended meanings?\b|^in a manner\b|"
    r"^with reference to\b",
    re.IGNORECASE,
)


def is_list_comma(text, position):
    """True when the comma separates items of a list ('rope, string, or
    cord'): cutting there would leave the list unfinished."""
    segment = text[position + 1 :].split(",")[0].split()
    return len(segment) <= 3 or (len(segment) <= 6 and ("or" in segment or "and" in segment))


def splits_a_phrase(clause, tail):
    """True when cutting at 'and'/'or' would break a phrase apart: a list
    ('cinema, television or video'), a range ('between white and black'),
    a shared complement ('sound or appearance of a word') or a verb that
    still wants its object ('heat or imparting')."""
    head = clause.split()
    rest = tail.split()[1:]
    if clause.endswith("ing") or len(rest) < 2:
        return True
    if "," in clause and len(clause.rsplit(",", 1)[1].split()) <= 2:
        return True
    if "between" in head[-6:]:
        return True
    return rest[1] == "of"


def ends_well(text, whole):
    """True when the clue does not stop on a word that needs more after it."""
    words = text.split()
    if words[-1].lower() in DANGLING:
        return text == whole and len(words) >= 3
    return True


def cut_to_clause(text):
    """Shortens a clue at a clause boundary so it fits the hint box."""
    if len(text) <= MAX_DEFINITION:
        return text
    for tier, pattern in enumerate(CLAUSE_BREAKS):
        ends = [
            m.start()
            for m in re.finditer(pattern, text)
            if MIN_CLAUSE <= m.start() <= MAX_DEFINITION
        ]
        for end in reversed(ends):
            clause = text[:end].rstrip(" ,;:-")
            if tier == 0 and text[end] == "," and is_list_comma(text, end):
                continue
            if tier == 2 and splits_a_phrase(clause, text[end:]):
                continue
            if ends_well(clause, text):
                return clause
    return None


def first_clause(gloss):
    """The gloss's first clause that states a meaning, without examples.
    A leading scope note ('of a particle or body') gives way to the clause
    after it when there is one."""
    clauses = [c.strip() for c in gloss.split(";")]
    for index, clause in enumerate(clauses):
        if not clause or clause.startswith('"'):
            return None
        clause = clause.split('"')[0]
        clause = re.sub(r"\s*\([^()]*\)", "", clause)
        clause = re.sub(r"\s*,? etc\.?$", "", clause)
        clause = re.sub(r"\s+", " ", clause).strip()
        clause = clause.replace("`", "'").replace(" ,", ",").replace("such as e.g.", "such as")
        following = clauses[index + 1] if index + 1 < len(clauses) else '"'
        scope = re.match(r"of (?!or relating)", clause) and not following.startswith('"')
        if clause and not USAGE_NOTE.match(clause) and not scope:
            return clause
    return None


def clean_gloss(gloss):
    """The first clause of a WordNet gloss as a readable clue, or None."""
    whole = first_clause(gloss)
    if not whole:
        return None
    text = re.sub(r":\s.*$", "", whole).rstrip(" ,;:-")
    text = cut_to_clause(text) if text else None
    if not text or not ends_well(text, whole):
        return None
    if "(" in text or ")" in text or " " not in text or len(text) < 8:
        return None
    if not re.fullmatch(r"[A-Za-z][A-Za-z0-9 ,.'/%-]*", text):
        return None
    for formal, plain in PLAIN_WORDING.items():
        text = re.sub(formal, plain, text)
    return text[0].upper() + text[1:]


def looks_like_short_form(lemma, members):
    """True when a two-letter sense is a symbol or clipped spelling of a
    longer member (in/inch): the player would not guess it."""
    if len(lemma) > 2:
        return False
    return any(m.lower().startswith(lemma) and len(m) >= 4 for m in members)


def define(lemma, wordnet, common):
    """Clue for a lemma from its most frequent usable sense, or None.

    A later sense is only taken while it is still a main meaning of the
    word (a fair share of the tagged uses); a clue from a rare sense would
    send the player looking for another word. A word that is also a form
    of another word ('lied', 'won', 'terms') keeps only adjective senses
    ('tied', 'done'): a noun or verb clue would not fit the form."""
    senses = list(wordnet.glosses(lemma))
    most = max(sense.tags for sense in senses)
    inflected = wordnet.inflects(lemma, common)
    for index, sense in enumerate(senses):
        if most and sense.tags < most * MAIN_SENSE_SHARE and len(lemma) > 2:
            continue
        if not most and index >= UNTAGGED_SENSES:
            break
        if sense.spelling != lemma:
            continue  # proper-noun sense such as a name or a place
        if inflected and sense.pos != "a":
            continue
        if looks_like_short_form(lemma, sense.members) or UNFIT_GLOSS.search(sense.gloss):
            continue
        text = clean_gloss(sense.gloss)
        if text and not gives_away(lemma, text, wordnet.forms[lemma]):
            return text
    return None


def is_unfit(lemma, wordnet):
    """True for denied words and words whose main senses are insults."""
    if lemma in DENY:
        return True
    senses = list(wordnet.glosses(lemma))[:INSULT_SENSES]
    return any(INSULT.search(sense.gloss.split('"')[0]) for sense in senses)


# ------------------------------------------------------------- vocabulary


class Word:
    """One usable answer with its clue and how common it is."""

    def __init__(self, text, size, frequency, definition):
        self.text = text
        self.size = size
        self.frequency = frequency
        self.definition = definition
        self.letters = Counter(text)
        self.mask = letter_mask(text)

    def rank(self):
        """Lower is more common: SCOWL size first, then WordNet usage."""
        return (self.size, -self.frequency, self.text)


def build_vocabulary(scowl, wordnet):
    """Every word the levels may use, keyed by its lower-case text."""
    words = {}
    for text, size in scowl.items():
        if len(text) == 2 and text not in TWO_LETTER:
            continue
        if not 2 <= len(text) <= 7 or not wordnet.has(text):
            continue
        if is_unfit(text, wordnet):
            continue
        if size >= RARE_SIZE and not wordnet.frequency(text):
            continue  # in no tagged text: too rare for the larger list
        definition = define(text, wordnet, scowl)
        if definition:
            words[text] = Word(text, size, wordnet.frequency(text), definition)
    return words


def letter_mask(text):
    mask = 0
    for c in text:
        mask |= 1 << (ord(c) - 97)
    return mask


def contains(letters, word, mask):
    """True when the word is spelled from the letters, each used once."""
    if word.mask & ~mask:
        return False
    return all(letters[c] >= n for c, n in word.letters.items())


# ----------------------------------------------------------------- levels


def max_sub_size(letter_count):
    """Shorter words may come from the 35 list only once the wheel is big."""
    return 20 if letter_count <= 5 else 35


def candidates_for(letter_count, by_length):
    """Letter sets of common words of the given length, keyed by sorted letters."""
    groups = {}
    for word in by_length[letter_count]:
        if word.size > 20:
            continue
        key = "".join(sorted(word.text))
        groups.setdefault(key, word)
    return groups


def sub_words(key, by_length, letter_count):
    """Every vocabulary word spelled from the letter set, commonest first
    within each length."""
    letters = Counter(key)
    mask = letter_mask(key)
    limit = max_sub_size(letter_count)
    found = []
    shortest = 2 if letter_count == 3 else 3
    for length in range(shortest, letter_count + 1):
        for word in by_length[length]:
            if (word.size <= limit or length == letter_count) and contains(letters, word, mask):
                found.append(word)
    return found


# A word already used in earlier levels counts as this much rarer (in
# SCOWL size steps) per use, so common words return but not every level.
REUSE_COST = 5


def clashes(word, picked):
    """True when the word's clue equals the clue of a word already picked:
    the hint could not tell the two apart."""
    return any(word.definition == other.definition for other in picked)


def choose_words(pool, count, letter_count, used):
    """Picks the level's words: one or two that use every letter, then the
    most common shorter ones, spread over lengths and fresh where possible."""
    full = sorted((w for w in pool if len(w.text) == letter_count), key=Word.rank)
    rest = sorted(
        (w for w in pool if w is not full[0]),
        key=lambda w: (w.size + REUSE_COST * used[w.text], -w.frequency, w.text),
    )
    picked = full[:1]
    if count >= 6 and len(full) > 1 and full[1].size <= 20:
        picked.append(full[1])
    # First pass: no length takes much more than its share of the rows, so
    # a big level is not all three-letter words.
    shorter_lengths = max(1, letter_count - 3)
    cap = max(2, -(-count // shorter_lengths) + 1)
    per_length = Counter(len(w.text) for w in picked)
    for word in rest:
        if len(picked) == count:
            break
        if word in picked or per_length[len(word.text)] >= cap or clashes(word, picked):
            continue
        picked.append(word)
        per_length[len(word.text)] += 1
    for word in rest:
        if len(picked) == count:
            break
        if word not in picked and not clashes(word, picked):
            picked.append(word)
    return sorted(picked, key=lambda w: (len(w.text), w.text))


def spells_on_wheel(order, words):
    """True when reading the wheel round from some node spells a word."""
    ring = "".join(order)
    twice = ring + ring
    back = twice[::-1]
    n = len(ring)
    for word in words:
        if len(word) < 3 or len(word) > n:
            continue
        for start in range(n):
            if twice[start : start + len(word)] == word or back[start : start + len(word)] == word:
                return True
    return False


def shuffle_letters(key, words, rng):
    """Wheel order for the letters: never a word read straight off the
    wheel when another order avoids it (with three letters every order is
    a turn of some word, so only the plain reading is avoided)."""
    letters = list(key.upper())
    upper = [w.upper() for w in words]
    best = None
    for _ in range(200):
        rng.shuffle(letters)
        if "".join(letters) in upper:
            continue
        best = best or list(letters)
        if len(letters) == 3 or not spells_on_wheel(letters, upper):
            return list(letters)
    return best or letters


def level_difficulty(pool, letter_count, count):
    """How rare the level's likely words are; easier sets come first."""
    full = min(w.rank() for w in pool if len(w.text) == letter_count)
    best = sorted(w.size for w in pool)[:count]
    return (full[0], sum(best), -full[1])


# Each level is the easiest of the next few letter sets once the words
# they share with earlier levels are counted against them.
LOOKAHEAD = 8
OVERLAP_COST = 2


def spells_offensive(key):
    """True when the wheel would let the player spell an offensive word."""
    letters = Counter(key)
    return any(
        len(bad) >= 3 and all(letters[c] >= n for c, n in Counter(bad).items())
        for bad in NEVER_SPELL
    )


def letter_sets(letter_count, by_length):
    """Every usable letter set of this size with the words it spells."""
    found = []
    for key in sorted(candidates_for(letter_count, by_length)):
        if not spells_offensive(key):
            found.append((key, sub_words(key, by_length, letter_count)))
    return found


def viable_sets(sets, letter_count, count, taken, rng):
    """Unplayed letter sets that give enough words, easiest first (ties
    shuffled)."""
    viable = [(key, pool) for key, pool in sets if len(pool) >= count and key not in taken]
    rng.shuffle(viable)
    viable.sort(key=lambda item: level_difficulty(item[1], letter_count, count))
    return viable


def next_set(viable, count, letter_count, used):
    """Takes the set to play next: early in the list, few repeated words."""
    best = None
    for position, (key, pool) in enumerate(viable[:LOOKAHEAD]):
        picked = choose_words(pool, count, letter_count, used)
        cost = position + OVERLAP_COST * sum(used[w.text] for w in picked)
        if best is None or cost < best[0]:
            best = (cost, position, picked)
    _, position, picked = best
    key, _ = viable.pop(position)
    return key, picked


def build_levels(words):
    """All levels, stretch by stretch as SCHEDULE sets them."""
    rng = random.Random(SEED)
    by_length = defaultdict(list)
    for word in sorted(words.values(), key=Word.rank):
        by_length[len(word.text)].append(word)

    used = Counter()
    taken = set()
    sets = {}
    levels = []
    for last, letter_count, count in SCHEDULE:
        if letter_count not in sets:
            sets[letter_count] = letter_sets(letter_count, by_length)
        viable = viable_sets(sets[letter_count], letter_count, count, taken, rng)
        while len(levels) < last:
            if not viable:
                sys.exit("not enough letter sets of %d letters" % letter_count)
            key, picked = next_set(viable, count, letter_count, used)
            taken.add(key)
            for word in picked:
                used[word.text] += 1
            texts = [w.text for w in picked]
            levels.append(
                {
                    "level": len(levels) + 1,
                    "letters": shuffle_letters(key, texts, rng),
                    "words": [{"word": w.text.upper(), "definition": w.definition} for w in picked],
                }
            )
    return levels


def write_levels(levels, path):
    """Writes one level per line so that changes diff well."""
    lines = ['{"levels":[']
    for index, entry in enumerate(levels):
        text = json.dumps(entry, ensure_ascii=True, separators=(",", ":"))
        lines.append(text + ("," if index + 1 < len(levels) else ""))
    lines.append("]}")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as handle:
        handle.write("\n".join(lines) + "\n")


# ------------------------------------------------------------------ check


def check_level(entry, position, previous_sets, vocabulary, problems):
    where = "level %d" % (position + 1)

    def fail(message):
        problems.append("%s: %s" % (where, message))

    if sorted(entry) != ["letters", "level", "words"]:
        fail("keys are %s" % sorted(entry))
        return
    if entry["level"] != position + 1:
        fail("numbered %r" % entry["level"])
    letters = entry["letters"]
    if not isinstance(letters, list) or not letters:
        fail("letters missing")
        return
    if not all(isinstance(l, str) and re.fullmatch(r"[A-Z]", l) for l in letters):
        fail("letters %r are not single capitals" % letters)
        return
    if not 3 <= len(letters) <= 7:
        fail("%d letters" % len(letters))
    key = "".join(sorted(letters))
    if key in previous_sets:
        fail("repeats the letters of level %d" % previous_sets[key])
    previous_sets.setdefault(key, position + 1)
    wheel = Counter(letters)
    words = entry["words"]
    if not MIN_WORDS <= len(words) <= MAX_WORDS:
        fail("%d words" % len(words))
    texts = []
    for item in words:
        if sorted(item) != ["definition", "word"]:
            fail("word keys are %s" % sorted(item))
            continue
        check_word(item, wheel, len(letters), vocabulary, fail)
        texts.append(item["word"])
    if len(set(texts)) != len(texts):
        fail("duplicate words")
    clues = [item.get("definition") for item in words]
    if len(set(clues)) != len(clues):
        fail("two words share a definition")
    lengths = [len(t) for t in texts]
    if lengths != sorted(lengths):
        fail("words not ordered shortest first")
    if len(letters) not in lengths:
        fail("no word uses every letter")


def check_word(item, wheel, letter_count, vocabulary, fail):
    word, definition = item["word"], item["definition"]
    if not isinstance(word, str) or not re.fullmatch(r"[A-Z]+", word):
        fail("word %r is not upper-case A-Z" % (word,))
        return
    shortest = 2 if letter_count == 3 else 3
    if len(word) < shortest:
        fail("%s is too short" % word)
    if any(wheel[c] < n for c, n in Counter(word).items()):
        fail("%s is not spelled from the wheel" % word)
    if word.lower() in DENY:
        fail("%s is denied" % word)
    if vocabulary is not None and word.lower() not in vocabulary:
        fail("%s is not a common WordNet word" % word)
    if not isinstance(definition, str) or not definition:
        fail("%s has no definition" % word)
        return
    if len(definition) > MAX_DEFINITION:
        fail("%s definition is %d chars" % (word, len(definition)))
    if not definition[0].isupper():
        fail("%s definition does not start with a capital" % word)
    if definition.rstrip() != definition or definition.endswith((";", ",", ":")):
        fail("%s definition has a trailing mark" % word)
    if '"' in definition or ";" in definition:
        fail("%s definition holds an example" % word)
    if not definition.isascii() or not word.isascii():
        fail("%s is not ASCII" % word)
    if gives_away(word, definition):
        fail("%s definition gives the word away: %s" % (word, definition))


def check(path, with_data):
    problems = []
    with open(path, "rb") as handle:
        raw = handle.read()
    try:
        raw.decode("ascii")
    except UnicodeDecodeError:
        problems.append("file is not ASCII")
    data = json.loads(raw.decode("utf-8"))
    if sorted(data) != ["levels"]:
        problems.append("root keys are %s" % sorted(data))
    levels = data.get("levels", [])
    if len(levels) < MIN_LEVELS:
        problems.append("only %d levels" % len(levels))
    vocabulary = None
    if with_data:
        vocabulary = set(build_vocabulary(load_scowl(), WordNet(WORDNET_DIR)))
    sets = {}
    for position, entry in enumerate(levels):
        check_level(entry, position, sets, vocabulary, problems)
    check_progression(levels, problems)
    for problem in problems:
        print(problem)
    print("%d levels, %d problems" % (len(levels), len(problems)))
    return not problems


def check_progression(levels, problems):
    """Wheels never shrink, early levels are small, and word counts grow."""
    sizes = [len(lv.get("letters", [])) for lv in levels]
    counts = [len(lv.get("words", [])) for lv in levels]
    for i in range(1, len(levels)):
        if sizes[i] < sizes[i - 1]:
            problems.append("level %d has fewer letters than level %d" % (i + 1, i))
    if sizes and sizes[0] != 3:
        problems.append("level 1 does not have 3 letters")
    if counts and counts[0] != 3:
        problems.append("level 1 does not have 3 words")
    block = 50
    means = [
        sum(counts[i : i + block]) / len(counts[i : i + block]) for i in range(0, len(counts), block)
    ]
    for i in range(1, len(means)):
        if means[i] < means[i - 1]:
            first = i * block + 1
            problems.append("levels %d-%d have fewer words on average" % (first, first + block - 1))


# ------------------------------------------------------------------- main


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="validate the level file")
    parser.add_argument("--output", default=OUTPUT, help="level file path")
    parser.add_argument("--no-data", action="store_true", help="check without word data")
    args = parser.parse_args()
    if args.check:
        sys.exit(0 if check(args.output, not args.no_data) else 1)
    vocabulary = build_vocabulary(load_scowl(), WordNet(WORDNET_DIR))
    levels = build_levels(vocabulary)
    write_levels(levels, args.output)
    print("wrote %d levels to %s" % (len(levels), args.output))


if __name__ == "__main__":
    main()
