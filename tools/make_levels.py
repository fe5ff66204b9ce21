#!/usr/bin/env python3
"""Builds Assets/levels.json, the wordwheel level file.

Each level's wheel holds the letters of one common word. Its table holds
every very common word the wheel can spell (so a player is never told that
an everyday word is wrong), topped up with other common words; letter sets
whose everyday words would not fit the table or include a blocked word, and
letter sets that spell a slur, are not used. Each clue is a gloss of the word's most used WordNet sense that
reads as a plain meaning and never gives the word, its root or another word
of the level away.

Word data (generation time only):
  - SCOWL lists (Debian `scowl`): sizes 10 and 20 are the everyday words,
    size 35 adds the less common words a level may use;
  - WordNet 3.0 (Debian `wordnet-base`): senses, usage counts, usage labels,
    glosses and the irregular forms;
  - the block list of npm's `naughty-words` plus BLOCKED below.

    python3 tools/make_levels.py            # write Assets/levels.json
    python3 tools/make_levels.py --check    # check every rule on the file

The check reads the written file and, for the rules that need them, the
SCOWL lists (always installed with the build's packages) and the block list
and WordNet when present. Output depends only on the data and the seed.
"""

import argparse
import functools
import json
import os
import random
import re
import sys
from collections import Counter, defaultdict

WORDNET_DIR = "/usr/share/wordnet"
SCOWL_DIR = "/usr/share/dict/scowl"
SCOWL_LISTS = ("english-words", "american-words")
SCOWL_SIZES = (10, 20, 35, 40, 50)
EVERYDAY_SIZE = 20  # SCOWL sizes 10 and 20: words every player knows
COMMON_SIZE = 35  # the largest size a level's words come from
KNOWN_SIZE = 50  # words that count as roots when a clue is checked
BLOCKLIST_PACKAGE = "naughty-words"
BLOCKLIST_VERSION = "1.2.0"
BLOCKLIST_DIRS = (
    os.environ.get("WORDWHEEL_BLOCKLIST", ""),
    "/tmp/wordwheel-words/node_modules/naughty-words",
)
SEED = 4207

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "Assets", "levels.json")

MIN_LEVELS = 500
MAX_LEVELS = 1000
MAX_DEFINITION = 90
MIN_LENGTH = 3
MAX_WORDS = 10  # rows the table holds
MAX_SHARED = 2  # words two levels may have in common
MAX_USES = 4  # levels a word may appear in
EASY_LEVELS = 20  # the first levels use only SCOWL size-10 words
OPENING_LOOKAHEAD = 12  # easy letter sets weighed against each other for each first level
DIFFICULTY_BLOCK = 50

# Letters on the wheel, fewest and most words, and how many levels of that
# size the game has at most. Bigger wheels come later; inside each stretch
# levels run from the commonest words to the rarest.
SCHEDULE = (
    (3, 2, 3, 12),
    (4, 3, 6, 100),
    (5, 3, 8, 400),
    (6, 4, 9, 150),
    (7, 4, 10, 60),
)
# The order in which the sizes take their letter sets once the opening
# levels are chosen (3-letter wheels only open the game). Everyday words
# may only come back so often, and big wheels spell many of them, so the
# big wheels choose first and the 5-letter wheels take the room left.
FILL_ORDER = (7, 6, 4, 5)

# List entries that are not words a player means (clipped, apostrophe-less,
# archaic or informal forms): neither required nor used.
NOT_EVERYDAY = set("hes mod doe ere dos thru tis twas ops thy thee wive gal gee".split())

# Our own additions to the package's block list: offensive, vulgar,
# informal or archaic words never used in a level. A derived form of a blocked word is blocked as well.
BLOCKED = set(
    """
    dike gyp gypsy limey mick nip paddy idiot moron retard cretin
    imbecile dork nerd jerk twit git oaf lout slob scum sleaze bimbo wimp
    sissy dimwit nitwit halfwit midget hag tramp slag tart floozy harlot
    wench hussy prick bum butt rump booty bugger bloody damn hell crap piss
    pee poo poop potty dung fart puke vomit feces urine loo lewd bawdy
    filth naked stripper lust breast bosom bra buttock groin crotch womb
    sperm condom seduce fondle pervert hooker pimp hump dope stoned toke
    opium meth junkie booze drunk snort suicide torture behead lynch
    massacre strangle maim crud runt gay heroin
    """.split()
)
# Slurs and the strongest words, which no wheel may even spell: a player
# would meet them whether or not the level holds them. The milder blocked
# words are only kept out of the levels.
NEVER_SPELL = set(
    """
    chink coon dago dyke fag faggot gook honky jap kike kraut negro nigger
    nigga paki redskin spic squaw wetback wog wop nazi cunt twat cock pussy
    shit fuck whore slut porn rape wank cum clit penis
    """.split()
)

# Clues of our own for everyday words WordNet lacks or only describes by
# their grammar (function words and the forms of be, have and do).
OWN_CLUES = {
    "the": "Word before a noun already known: ___ end",
    "and": "Joins two words: bread ___ butter",
    "you": "The person spoken to",
    "for": "Meant to be given to: a gift ___ her",
    "with": "Together, in company: tea ___ milk",
    "from": "Starting at: ___ here to there",
    "this": "The thing here, close to me",
    "that": "The thing over there",
    "these": "The things here, close to me",
    "those": "The things over there",
    "they": "Those people or things",
    "them": "Those people, as in 'I saw ___'",
    "their": "Belonging to them",
    "theirs": "The one that belongs to them",
    "there": "In or at that place",
    "then": "At that time; next",
    "than": "Word of comparison: taller ___ me",
    "what": "Which thing? ___ is it?",
    "which": "What one of a few? ___ way?",
    "who": "Which person? ___ is there?",
    "whom": "Which person, after a verb: to ___?",
    "whose": "Belonging to which person?",
    "why": "For what reason?",
    "how": "In what way?",
    "when": "At what time?",
    "where": "In or at what place?",
    "while": "During the time that",
    "would": "Past of will: I said I ___",
    "could": "Was able to",
    "should": "Ought to",
    "shall": "Will, in a formal promise",
    "will": "Is going to, in the future",
    "may": "Is allowed to; perhaps will",
    "might": "Could possibly",
    "must": "Has to",
    "can": "Is able to",
    "our": "Belonging to us",
    "ours": "The one that belongs to us",
    "your": "Belonging to you",
    "yours": "The one that belongs to you",
    "his": "Belonging to him",
    "her": "That woman or girl",
    "hers": "The one that belongs to that woman",
    "him": "That man or boy",
    "she": "That woman or girl",
    "its": "Belonging to it",
    "itself": "It and nothing else",
    "myself": "Me and nobody else",
    "yourself": "You and nobody else",
    "himself": "He and nobody else",
    "herself": "She and nobody else",
    "ourselves": "We and nobody else",
    "themselves": "They and nobody else",
    "any": "One or some, no matter which",
    "some": "A few, or a certain amount of",
    "every": "Each one of a group",
    "each": "Every one, taken one at a time",
    "both": "The two together",
    "either": "One or the other of two",
    "neither": "Not one nor the other",
    "none": "Not one; not any",
    "nor": "And not: neither this ___ that",
    "not": "Word that makes a statement negative",
    "but": "However; except",
    "yet": "Up to now; still",
    "also": "As well; too",
    "too": "Also; more than enough",
    "very": "To a high degree",
    "just": "Only a moment ago; only",
    "only": "Just one and no more",
    "into": "To the inside of",
    "onto": "To a place on top of",
    "upon": "On top of",
    "about": "On the subject of; roughly",
    "above": "Higher than; over",
    "below": "Beneath; further down than",
    "under": "Beneath; lower than",
    "over": "Above; finished",
    "after": "Later than; behind",
    "before": "Earlier than; in front of",
    "since": "From that time until now",
    "until": "Up to the time of",
    "till": "Up to the time of",
    "among": "In the middle of a group",
    "between": "In the space that divides two things",
    "across": "From one side to the other",
    "along": "From one end towards the other",
    "around": "On every side of; about",
    "through": "In one side and out the other",
    "without": "Lacking; not having",
    "within": "Inside",
    "behind": "At the back of",
    "beside": "Next to",
    "against": "In opposition to; touching",
    "toward": "In the direction of",
    "towards": "In the direction of",
    "during": "Throughout the time of",
    "per": "For each",
    "via": "By way of",
    "off": "Not on; away",
    "out": "Not in; away from home",
    "was": "Past tense of: exist, for one person or thing",
    "were": "Past tense of: exist, for you, we or they",
    "been": "Past participle of: exist, as in 'I have ___ there'",
    "being": "A living thing; existing",
    "are": "Exist, for you, we or they",
    "had": "Past tense of: own or hold",
    "has": "Owns; holds, for he, she or it",
    "have": "To own or hold",
    "having": "Owning or holding",
    "did": "Past tense of: carry out or perform",
    "does": "Carries out, for he, she or it",
    "done": "Finished",
    "doing": "Carrying out; performing",
    "got": "Past tense of: obtain or receive",
    "gotten": "Past participle of: obtain or receive",
    "went": "Past tense of: move from one place to another",
    "gone": "Away; no longer here",
    "goes": "Moves along, for he, she or it",
    "said": "Past tense of: express in words",
    "says": "Tells in words, for he, she or it",
    "made": "Past tense of: create or produce",
    "came": "Past tense of: move towards the speaker",
    "took": "Past tense of: get hold of; carry away",
    "saw": "Past tense of: perceive with the eyes; also a cutting tool",
    "seen": "Past participle of: perceive with the eyes",
    "knew": "Past tense of: be aware of a fact",
    "gave": "Past tense of: hand over freely",
    "told": "Past tense of: narrate; inform",
    "felt": "Past tense of: sense by touch; also a matted cloth",
    "ran": "Past tense of: move fast on foot",
    "won": "Past tense of: be victorious",
    "ate": "Past tense of: take food into the mouth",
    "sat": "Past tense of: rest on a chair",
    "met": "Past tense of: come together with",
    "led": "Past tense of: guide; show the way",
    "lay": "Put down flat; past tense of: recline",
    "let": "To allow",
    "lie": "To rest flat; an untrue statement",
    "ago": "In the past, back from now",
    "yes": "Word of agreement",
    "one": "The number 1",
    "two": "The number 2",
    "six": "The number 6",
    "ten": "The number 10",
    "own": "Belonging to oneself",
    "unto": "To, in old writing",
    "whether": "If: ask ___ it rains",
    "though": "Even if; however",
    "although": "Even though",
    "because": "For the reason that",
    "unless": "Except if",
    "however": "But; all the same",
    "ever": "At any time",
    "never": "At no time",
    "often": "Many times",
    "soon": "In a short time",
    "again": "Once more",
    "away": "To another place; absent",
    "here": "In this place",
    "now": "At this moment",
    "once": "One time; formerly",
    "much": "A lot of",
    "many": "A large number of",
    "more": "A greater amount",
    "most": "The greatest amount",
    "less": "A smaller amount",
    "few": "Not many",
    "such": "Of that kind",
    "same": "Not different",
    "other": "Not this one; different",
    "another": "One more; a different one",
    "else": "Besides; instead",
    "like": "To enjoy; similar to",
    "okay": "All right",
}

# Clues that still read badly after the rules (or that every gloss of the
# main sense spoils), with a plain gloss of the same sense. Forms of these
# words build their clues on them.
CORRECTIONS = {
    "wage": "Pay for work",
    "aim": "Point at a target; a goal",
    "life": "The state of being alive",
    "gas": "A fluid like air that fills any space; fuel for a car",
    "bid": "Offer a price at an auction",
    "fry": "Cook in hot fat",
    "cycle": "Ride a bicycle; a repeating series of events",
    "core": "The center of an object",
    "rob": "Steal from by force or threat",
    "rose": "Past tense of: move upward; also a thorny flower",
    "oval": "Shaped like an egg",
    "sin": "An act that breaks a moral or religious rule",
    "finish": "Bring to an end; complete",
    "gallant": "Brave and noble; courteous",
    "icy": "Frozen; very cold",
    "wit": "Clever humour; the knack of joking",
    "add": "Put together to find a sum; join on",
    "pad": "A cushion; a block of writing paper",
    "reel": "A spool for winding thread or film",
    "groom": "Brush and clean an animal; a man about to wed",
    "mad": "Angry; insane",
    "plaque": "A flat plate with words, put up on a wall",
    "lick": "Pass the tongue over",
    "rival": "A competitor for the same thing",
    "zeros": "Noughts",
    "woods": "A forest",
    "wake": "Stop sleeping",
    "sore": "Painful; aching",
    "sober": "Not drunk; serious",
    "ram": "A male sheep",
    "rice": "Grains eaten as a staple food",
    "van": "A covered vehicle for goods",
    "zero": "The number 0",
    "ace": "A playing card with one symbol; an expert",
    "host": "A person who receives guests",
    "luck": "Good fortune; chance",
    "raw": "Uncooked",
    "base": "The bottom or foundation of something",
    "well": "In a good way",
    "idea": "A thought or plan",
    "draw": "Make a picture with a pencil",
    "fools": "Tricks; silly people",
    "loon": "A diving bird with a haunting call",
    "waxed": "Polished with a coating",
    "bye": "Farewell",
    "cave": "A hollow in a hillside or underground",
    "fat": "Having much flesh; plump",
    "cools": "Becomes or makes colder",
    "wets": "Makes damp",
    "fined": "Charged a sum as a penalty",
    "meant": "Past tense of: intend; signify",
    "warms": "Heats gently",
    "nastier": "More unpleasant",
    "fining": "Charging a penalty",
    "lock": "A fastening opened with a key",
    "sock": "A cloth covering for the foot",
    "fan": "A device that moves air to cool",
    "fail": "Be unsuccessful",
    "pop": "Burst with a small bang",
    "mat": "A small rug by a door",
    "liar": "A person who tells untruths",
    "bug": "An insect; a fault in a program",
    "duck": "A water bird with a flat bill; to dodge down",
    "nab": "Catch; arrest",
    "beta": "The second letter of the Greek alphabet",
    "sigma": "The Greek letter S",
    "ergo": "Therefore",
    "mint": "A herb with fresh-tasting leaves",
    "crude": "Raw and unrefined; rough",
    "outer": "Further from the middle",
    "sided": "Having faces or edges of a given kind",
    "coded": "Written in a secret system",
    "hence": "For this reason; from now",
    "seldom": "Not often",
    "print": "Put words or pictures on paper with a machine",
    "prints": "Copies of pictures or photographs",
    "reread": "Go through a text again",
    "rereads": "Goes through a text again",
    "slept": "Past tense of: rest with eyes closed at night",
    "slower": "Less fast",
    "aware": "Knowing; conscious of",
    "eraser": "A rubber for removing pencil marks",
    "worded": "Phrased in a given way",
    "coined": "Invented a new term",
    "loader": "A machine that lifts and fills",
    "steady": "Firm; not shaking",
    "kinds": "Sorts or types",
    "rusty": "Corroded; out of practice",
    "static": "Not moving or changing",
    "coarse": "Rough in texture",
    "handed": "Past tense of: pass over to someone",
    "paged": "Called someone over a loudspeaker",
    "dating": "Going out with someone; fixing the time of",
    "fewer": "Not as many",
    "larger": "Bigger",
    "neatly": "In a tidy way",
    "starter": "The first course of a meal",
    "organs": "Body parts with special jobs; pipe instruments",
    "priced": "Given a cost",
    "undoes": "Reverses; unfastens",
    "sooner": "Earlier",
    "untrue": "False",
    "act": "Do something; perform a part in a play",
    "all": "Every one; the whole of",
    "award": "A prize given for merit",
    "bank": "A place that keeps and lends money",
    "bill": "A statement of money owed",
    "cold": "Low in temperature",
    "cover": "Put something over",
    "cross": "Go from one side to the other",
    "cure": "Make healthy again",
    "deep": "Extending far down",
    "dirty": "Soiled; not clean",
    "even": "Flat and level; divisible by two",
    "except": "Apart from; but not",
    "execute": "Carry out; perform",
    "eye": "The organ of sight",
    "file": "A folder of papers or data",
    "mix": "Combine or blend together",
    "old": "Having lived for a long time; not new",
    "next": "Coming straight after",
    "open": "Not shut; to unfasten",
    "right": "Correct; the opposite of left",
    "key": "A metal tool that opens a lock",
    "land": "The solid ground of the earth",
    "make": "Create or produce",
    "mean": "Intend; signify",
    "man": "An adult male person",
    "pull": "Draw towards oneself with force",
    "save": "Rescue from harm; keep for later",
    "give": "Hand over; present as a gift",
    "heavy": "Of great weight; hard to lift",
    "hack": "Cut roughly; break into a computer",
    "born": "Brought into life",
    "lit": "Past tense of: set on fire; also switched on",
    "banana": "A long curved fruit with yellow skin",
    "bulb": "A glass lamp that gives electric light",
    "amp": "A unit of electric current",
    "arrival": "The act of coming to a place",
    "beam": "A long thick piece of wood; a ray of light",
    "bond": "A close link; a promise to pay",
    "crush": "Press hard enough to break",
    "dive": "Plunge head first into water",
    "deed": "An action; something done",
    "dummy": "A model of a human figure",
    "galaxy": "A huge system of stars",
    "glossy": "Shiny and smooth",
    "hire": "Employ for wages",
    "honor": "High respect; great esteem",
    "hook": "A curved piece for hanging or catching things",
    "hut": "A small simple house",
    "jack": "A device for lifting a car",
    "jury": "A group sworn to give a verdict in court",
    "launch": "Send off; set going",
    "lid": "A cover for a pot or box",
    "doom": "Ruin; a terrible fate",
    "chord": "Notes played together",
    "gin": "Strong liquor flavored with juniper berries",
    "jet": "A fast plane; a stream of liquid",
    "arc": "A part of a curve; a curved line",
    "calm": "Quiet and peaceful",
    "cool": "Slightly cold",
    "whale": "The largest sea mammal",
    "trinity": "A group of three",
    "trio": "A group of three performers",
    "tidy": "Neat and in order",
    "tab": "A bill in a restaurant; a small flap",
    "slope": "A surface that slants up or down",
    "soil": "The ground in which plants grow",
    "mum": "Mother",
    "mug": "A large cup with a handle",
    "mole": "A small burrowing animal",
    "nut": "A hard-shelled seed",
    "nail": "A thin metal pin hammered into wood",
    "salt": "White crystals used to season food",
    "tack": "A short nail with a broad head",
    "vinyl": "A tough plastic; records made of it",
    "ward": "A room in a hospital",
    "beehive": "A home built for a swarm of honey makers",
    "avenue": "A wide street",
    "buffet": "A meal where guests serve themselves",
    "bask": "Lie in warm sunshine",
    "boycott": "Refuse to buy or use, in protest",
    "fig": "A sweet soft fruit",
    "scour": "Scrub hard to clean",
    "scours": "Scrubs hard to clean",
    "mop": "A sponge on a stick for cleaning floors",
    "hood": "A covering for the head",
    "flock": "A group of sheep or birds",
    "germ": "A tiny organism that causes disease",
    "gem": "A precious stone",
    "gull": "A seabird",
    "crow": "A large black bird",
    "pepper": "A hot spice; a vegetable",
    "sap": "The fluid that flows in a plant",
    "lace": "A delicate open fabric; a cord for tying shoes",
    "knot": "A fastening made by tying",
    "yoke": "A wooden bar joining two oxen",
    "pique": "Irritation; wounded pride",
    "gouge": "Scoop out; dig out",
    "redeem": "Buy back; make up for",
    "sire": "The father of an animal",
    "sulky": "Moody and resentful",
    "outfit": "A set of clothes",
    "reek": "Smell strongly and badly",
    "clap": "Strike the hands together",
    "ply": "A layer of wood or yarn",
    "mesh": "A net of wires or threads",
    "gush": "Flow out in a rush",
    "snug": "Warm and cosy",
    "poise": "Calm confidence; balance",
    "pony": "A small horse",
    "thump": "Hit with a dull heavy blow",
    "stout": "Rather fat; strong and thick",
    "tea": "A hot drink made from dried leaves",
    "tin": "A soft silvery metal; a can for food",
    "rid": "Make free of something unwanted",
    "sine": "In a right triangle, opposite side over the longest side",
    "user": "A person who operates a computer or a tool",
    "ones": "Single units: tens and ___",
    "wee": "Very small; tiny",
    "net": "A mesh of knotted string for catching fish",
    "one": "The number 1",
    "ups": "Rises and good times, with the downs",
    "lest": "For fear that",
    "snag": "An unexpected problem or obstacle",
    "gut": "The belly; the bowels",
    "ugh": "Sound of disgust",
    "hey": "A call to get someone's attention",
    "huh": "Sound of surprise or doubt",
    "reset": "Put back to the starting state",
    "coal": "Black rock burned as fuel",
    "dry": "Free from liquid or moisture",
    "glue": "Sticky paste that joins things together",
    "wade": "Walk through water",
    "wet": "Covered or soaked with water",
    "react": "Respond to something",
    "reuse": "Recycle; employ again",
    "tense": "Taut and stiff; nervous",
    "guy": "A man; a fellow",
    "boil": "Heat a liquid until it bubbles",
    "roman": "Upright style of type, not italic",
    "mom": "Mother",
    "own": "Have as one's property",
    "fine": "Very good; a sum paid as a penalty",
    "drug": "A medicine; a substance taken to change the mind",
    "farm": "Land where crops and animals are raised",
    "daft": "Silly; foolish",
    "timer": "A clock that counts down to an alarm",
    "grand": "Large and impressive",
    "voter": "A person who casts a ballot",
    "moon": "The body that circles the Earth and lights the night",
    "unset": "Not yet fixed or hardened",
    "ought": "Should; have a duty to",
    "stair": "One step of a flight going up",
    "nasty": "Very unpleasant",
    "owner": "A person to whom something belongs",
    "unite": "Join together as one",
    "side": "A surface or edge of something",
    "code": "A system of signals or symbols for secret messages",
    "putt": "Tap a golf ball towards the hole",
    "pend": "Wait to be settled",
    "pends": "Waits to be settled",
    "pended": "Waited to be settled",
    "others": "People besides these",
    "moons": "Bodies that circle planets",
    "singer": "A person who performs songs",
    "other": "Not this one; different",
    "revise": "Change and improve a text",
    "loop": "A shape like a ring made by a curved line",
    "steam": "Water as a hot vapour",
    "maker": "A person who builds or produces things",
    "atom": "The smallest particle of an element",
    "poster": "A large printed notice put up on a wall",
    "rain": "Water falling from clouds in drops",
    "renew": "Make fresh again; extend",
    "bean": "A seed eaten as a vegetable",
    "limb": "An arm or a leg",
    "beer": "A drink brewed from malt and hops",
    "recent": "Happening a short time ago",
    "snack": "A light bite between meals",
    "dusty": "Covered with fine dry dirt",
    "asleep": "Not awake; dozing",
    "ethic": "A set of moral principles",
    "screw": "A spiral nail that is turned into place",
    "lower": "Move something down",
    "admire": "Look on with pleasure and respect",
    "farmer": "A person who works the land",
    "word": "A unit of language, written with spaces around it",
    "coin": "A small flat round piece of metal money",
    "versus": "Against, as in a match",
    "rotten": "Decayed and gone bad",
    "warm": "Pleasantly hot",
    "sugar": "A sweet white crystal used in food",
    "marker": "A pen with a thick felt tip",
    "layout": "The way the parts of something are arranged",
    "select": "Pick out; choose",
    "mislead": "Give a wrong idea to",
    "type": "Write with a keyboard; a kind or sort",
    "kind": "Friendly and caring; a sort or type",
    "racial": "Having to do with race",
    "albeit": "Although; even though",
    "circa": "About, around, with a date",
    "comma": "A punctuation mark used for a pause",
    "reclaim": "Take back; recover",
    "graph": "A chart showing how numbers relate",
    "hairy": "Covered in fur or long strands",
    "cannot": "Is unable to",
    "hand": "The part of the arm beyond the wrist",
    "gender": "Being male or female",
    "rename": "Call by a different title",
    "page": "One side of a sheet in a book",
    "harden": "Make or become firm",
    "anyone": "Whoever; somebody at all",
    "date": "A day of the month; a sweet brown fruit",
    "health": "The state of being well in body and mind",
    "piano": "A keyboard instrument with hammers and strings",
    "rebuild": "Construct again",
    "bedroom": "Where one sleeps in a house",
    "price": "The amount of money asked for something",
    "sicken": "Make ill; disgust",
    "curly": "Wavy; not straight",
    "fool": "Trick; a silly person",
    "ending": "The last part; the finish",
    "upside": "The good part of a situation",
    "server": "A computer that hosts data for a network",
    "therein": "Inside that place",
    "soon": "In a short time",
    "load": "Put a burden or cargo on",
}

POS_FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}
# Sense keys number the parts of speech; 5 is an adjective satellite.
SENSE_KEY_POS = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}
POS_ORDER = "nvar"

# Usage labels that mark a sense a player would not think of: WordNet
# points such senses at the synset of the label.
SKIPPED_USAGE = (
    "colloquialism",
    "slang",
    "archaism",
    "disparagement",
    "ethnic_slur",
    "obscenity",
    "vulgarism",
    "trade_name",
    "trademark",
    "combining_form",
    "intensifier",
    "acronym",
    "abbreviation",
    "street_name",
    "dialect",
    "regionalism",
    "United_Kingdom",
    "French",
    "Yiddish",
    "African_American_Vernacular_English",
    "euphemism",
)
# The same labels written into glosses.
SKIPPED_GLOSS = re.compile(
    r"\b(informal|slang|vulgar|offensive|obscene|archaic|dated|old-fashioned|"
    r"obsolete|derogatory|disparaging|contemptuous|ethnic slur|British|"
    r"Scottish|chiefly|Latin|alphabet|euphemisms?)\b",
    re.IGNORECASE,
)
# Glosses (or gloss clauses) that only describe grammar.
GRAMMAR = re.compile(
    r"^(?:a |an |the )?(?:quantifier|function word|pronoun|determiner|"
    r"article|preposition|conjunction|particle|prefix|suffix|interjection|"
    r"exclamation|expletive|auxiliary|modal)\b|\bcan be used\b|\bused (?:with|"
    r"before|after|as|in) (?:count|mass|negative|nouns?|verbs?|adjectives?|"
    r"a noun|a verb|an adjective)\b|\bused to (?:express|indicate|introduce|form)\b|"
    r"\bgrammatical\b|\b(?:plural|singular) of\b|\bspelling\b",
    re.IGNORECASE,
)
# Topics a clue should not touch even when it is the word's main sense.
UNFIT_GLOSS = re.compile(
    r"\b(sexual|sexually|genital|genitals|penis|vagina|vulva|anus|rectum|"
    r"buttocks|feces|excrement|urine|urinate|defecate|narcotic|marijuana|"
    r"cannabis|cocaine|heroin|prostitute|intercourse|copulate|masturbat\w*|"
    r"homosexual|lesbian|erotic|pornograph\w*|nazi)\b",
    re.IGNORECASE,
)
# A sense below this share of the word's most used sense is not what a
# player means; words without usage data only use their first senses.
MAIN_SENSE_SHARE = 0.25
# A word that comes back in another level may show another sense, but only
# one nearly as used as the first.
ALTERNATIVE_SHARE = 0.5
UNTAGGED_SENSES = 2

# Prefixes and suffixes stripped to find a word's root. (ending, what
# replaces it) for suffixes.
PREFIXES = ("un", "re", "mis", "dis", "non", "pre", "over", "under", "out", "up", "in", "im", "be", "fore", "a")
SUFFIXES = (
    ("s", ""), ("es", ""), ("ies", "y"), ("ed", ""), ("ed", "e"), ("d", ""), ("ied", "y"),
    ("ing", ""), ("ing", "e"), ("er", ""), ("er", "e"), ("ier", "y"), ("ers", ""),
    ("est", ""), ("est", "e"), ("iest", "y"), ("ly", ""), ("ily", "y"), ("ily", "ile"),
    ("ness", ""), ("iness", "y"), ("able", ""), ("able", "e"), ("ible", ""), ("ful", ""),
    ("less", ""), ("ment", ""), ("y", ""), ("y", "e"), ("ish", ""), ("en", ""), ("ist", ""),
    ("ity", ""), ("ation", "e"), ("ion", ""), ("ion", "e"), ("al", ""), ("ward", ""),
    ("wards", ""), ("self", ""), ("time", ""), ("side", ""),
)
# Function words are no root of a longer word ('thing' is not 'the' + 'ing').
STOP_ROOTS = set("the thee tho and are was her his him its our she you for not but can may who how".split())
SHORT_WORDS = set("a an to in on up be by at as or of no so do go we he me my us it is".split())

# A clue cut at a comma must not end on a word that needs more after it.
DANGLING = set(
    "a an the of to by for from with in on at into onto as or and but that "
    "which who whose than such its their his her very more most is are was "
    "were be been being one two three four five six seven eight nine ten".split()
)
CLAUSE_BREAKS = (
    r"[,:] | - ",
    r" (?:especially|usually|often|typically|together with|consisting of|"
    r"which|who|whose|where|as in|such as) ",
    r" (?:and|or) ",
)
MIN_CLAUSE = 20
# Gloss clauses that note usage or only qualify the clause before them.
USAGE_NOTE = re.compile(
    r"^(?:(?:often|usually|sometimes|especially|chiefly|mainly|formerly|now) )?"
    r"(?:used|primarily)\b|^extended meanings?\b|^in a manner\b|"
    r"^with reference to\b|^(?:especially|e\.g\.|not|also|or|and|as|usually|often)\b",
    re.IGNORECASE,
)
# A later clause of a gloss that starts so only qualifies the first one
# ('either spatial or metaphorical', 'occurs in many breeds').
QUALIFIER = re.compile(
    r"^(?:either|neither|both|in|of|for|with|by|from|at|on|than|occurs?|found|"
    r"native|sometimes|especially|typically|usually|often|etc)\b",
    re.IGNORECASE,
)
# A gloss that opens on a note of how the word is used ('(often followed by
# of) a large number') is a sense of a set phrase, not of the word alone.
PHRASE_SENSE = re.compile(r"^\((?:often|usually|sometimes|always)? ?(?:followed|preceded|used)\b", re.IGNORECASE)

# ---------------------------------------------------------------- word data


def read_lines(path, encoding="utf-8"):
    with open(path, encoding=encoding, errors="replace") as handle:
        return handle.read().splitlines()


def load_scowl(required=True):
    """Maps each lower-case SCOWL word to the smallest size holding it."""
    sizes = {}
    for size in SCOWL_SIZES:
        for name in SCOWL_LISTS:
            path = os.path.join(SCOWL_DIR, "%s.%d" % (name, size))
            if not os.path.exists(path):
                continue
            for word in read_lines(path, "latin-1"):
                if re.fullmatch(r"[a-z]+", word) and word not in sizes:
                    sizes[word] = size
    if not sizes and required:
        sys.exit("SCOWL lists missing: apt-get install -y scowl")
    return sizes


def everyday_words(scowl):
    return {
        w
        for w, size in scowl.items()
        if size <= EVERYDAY_SIZE and MIN_LENGTH <= len(w) <= 7 and w not in NOT_EVERYDAY
    }


def load_blocklist(required):
    """The words never used: the package's block list (its single words)
    joined with ours; and whether the package was found."""
    for directory in BLOCKLIST_DIRS:
        path = os.path.join(directory, "en.json") if directory else ""
        if path and os.path.exists(path):
            with open(path, encoding="utf-8") as handle:
                package = {w for w in json.load(handle) if re.fullmatch(r"[a-z]+", w)}
            return BLOCKED | NEVER_SPELL | package, True
    if required:
        sys.exit(
            "block list missing: npm install --no-save --prefix /tmp/wordwheel-words %s@%s"
            % (BLOCKLIST_PACKAGE, BLOCKLIST_VERSION)
        )
    return BLOCKED | NEVER_SPELL, False


class WordNet:
    """Senses with usage counts and labels, glosses and irregular forms."""

    def __init__(self, directory, required=True):
        self.present = os.path.exists(os.path.join(directory, "index.noun"))
        if not self.present and required:
            sys.exit("WordNet missing: apt-get install -y wordnet-base")
        self.senses = defaultdict(dict)  # lemma -> pos -> [offsets]
        self.synsets = {}  # (pos, offset) -> (members, gloss, usage labels)
        self.counts = Counter()  # (lemma, pos, sense number) -> tagged uses
        self.bases = defaultdict(set)  # irregular form -> (base, pos)
        self.forms = defaultdict(set)  # base -> irregular forms
        if not self.present:
            return
        labels = {}
        for pos, name in POS_FILES.items():
            self._read_index(os.path.join(directory, "index." + name), pos)
            self._read_data(os.path.join(directory, "data." + name), pos, labels)
            self._read_exceptions(os.path.join(directory, name + ".exc"), pos)
        self._read_counts(os.path.join(directory, "cntlist.rev"))
        skipped = {labels[l] for l in SKIPPED_USAGE if l in labels}
        self.skipped = skipped

    def _read_index(self, path, pos):
        for line in read_lines(path):
            if line.startswith(" "):
                continue
            fields = line.split()
            pointer_count = int(fields[3])
            sense_count = int(fields[2])
            self.senses[fields[0]][pos] = fields[6 + pointer_count :][:sense_count]

    def _read_data(self, path, pos, labels):
        for line in read_lines(path):
            if line.startswith(" "):
                continue
            head, _, gloss = line.partition(" | ")
            fields = head.split()
            count = int(fields[3], 16)
            members = [re.sub(r"\(.*\)$", "", fields[4 + 2 * i]) for i in range(count)]
            at = 4 + 2 * count
            pointers = int(fields[at])
            usage = {}  # member index (0: all) -> label synsets
            for i in range(pointers):
                symbol, offset, _, source = fields[at + 1 + 4 * i : at + 5 + 4 * i]
                if symbol == ";u":
                    usage.setdefault(int(source[:2], 16), set()).add(offset)
            if pos == "n" and len(members) >= 1:
                labels.setdefault(members[0], fields[0])
            self.synsets[(pos, fields[0])] = (members, gloss.strip(), usage)

    def _read_exceptions(self, path, pos):
        for line in read_lines(path):
            fields = line.split()
            for base in fields[1:]:
                if base != fields[0]:
                    self.bases[fields[0]].add((base, pos))
                    self.forms[base].add(fields[0])

    def _read_counts(self, path):
        for line in read_lines(path):
            key, number, count = line.split()
            lemma, _, rest = key.partition("%")
            self.counts[(lemma, SENSE_KEY_POS[rest[0]], int(number))] += int(count)

    def frequency(self, lemma):
        return sum(
            self.counts[(lemma, pos, n + 1)]
            for pos, offsets in self.senses.get(lemma, {}).items()
            for n in range(len(offsets))
        )

    def senses_of(self, lemma, pos=None):
        """(count, pos, sense number, gloss, labelled) for each sense of the
        lemma in which it is spelled in lower case (not a proper noun)."""
        for p, offsets in self.senses.get(lemma, {}).items():
            if pos and p != pos:
                continue
            for number, offset in enumerate(offsets, 1):
                members, gloss, usage = self.synsets[(p, offset)]
                index = next((i for i, m in enumerate(members) if m.lower() == lemma), None)
                if index is None or members[index] != lemma:
                    continue
                labels = usage.get(0, set()) | usage.get(index + 1, set())
                yield self.counts[(lemma, p, number)], p, number, gloss, bool(labels & self.skipped)


# ---------------------------------------------------------------- roots


class Morphology:
    """Roots and forms of words, for keeping a clue from giving its word away."""

    def __init__(self, known, wordnet=None):
        self.known = known
        self.irregular = defaultdict(set)
        if wordnet is not None:
            for form, bases in wordnet.bases.items():
                self.irregular[form] |= {b for b, _ in bases}

    def is_part(self, text):
        """A half of a compound: a short everyday word or a known word."""
        return text in SHORT_WORDS if len(text) <= 2 else text in self.known

    @functools.lru_cache(maxsize=None)
    def roots(self, word):
        """The word, its irregular base, and what is left of it once the
        usual prefixes and suffixes or one half of a compound are taken off
        (only when what is left is itself a word of 3 letters or more)."""
        found = {word}
        frontier = [word]
        while frontier:
            current = frontier.pop()
            found_here = set(self.irregular.get(current, ()))
            for prefix in PREFIXES:
                rest = current[len(prefix) :]
                if current.startswith(prefix) and len(rest) >= 3 + (prefix == "a") and rest in self.known:
                    found_here.add(rest)
            for ending, replacement in SUFFIXES:
                if not current.endswith(ending):
                    continue
                stem = current[: -len(ending)]
                for base in (stem + replacement, stem[:-1] if len(stem) >= 3 and stem[-1:] == stem[-2:-1] else ""):
                    if len(base) >= 3 and base in self.known and base not in STOP_ROOTS:
                        found_here.add(base)
            for cut in range(1, len(current) - 2):
                head, tail = current[:cut], current[cut:]
                if self.is_part(head) and self.is_part(tail) and len(tail) >= 3:
                    found_here.add(tail)
                    if len(head) >= 3:
                        found_here.add(head)
            for root in found_here - found:
                found.add(root)
                frontier.append(root)
        return frozenset(found)

    def tokens(self, text):
        return re.findall(r"[a-z]+", text.lower().replace("'s ", " "))

    def gives_away(self, word, clue):
        """True when a word of the clue shares a root with the answer."""
        mine = self.roots(word.lower())
        return any(self.roots(t) & mine for t in self.tokens(clue))

    def names(self, clue, other):
        """True when the clue holds the other word or a form of it."""
        other = other.lower()
        return any(other in self.roots(t) for t in self.tokens(clue))


# -------------------------------------------------------------- definitions


def ends_well(text, whole):
    words = text.split()
    if words[-1].lower() in DANGLING:
        return text == whole and len(words) >= 3
    return True


def is_list_comma(text, position):
    segment = text[position + 1 :].split(",")[0].split()
    return len(segment) <= 3 or (len(segment) <= 6 and ("or" in segment or "and" in segment))


def splits_a_phrase(clause, tail):
    head = clause.split()
    rest = tail.split()[1:]
    if clause.endswith("ing") or len(rest) < 2:
        return True
    if re.search(r"(?:al|ent|ant|ive|ous|ic|ary|ful|less|ent)$", head[-1]):
        return True  # an adjective still waiting for its noun ('tropical and')
    if "," in clause and len(clause.rsplit(",", 1)[1].split()) <= 2:
        return True
    if "between" in head[-6:]:
        return True
    return rest[1] == "of"


def cut_to_clause(text, limit):
    """Shortens a clue at a clause boundary so it fits the hint box."""
    if len(text) <= limit:
        return text
    for tier, pattern in enumerate(CLAUSE_BREAKS):
        ends = [m.start() for m in re.finditer(pattern, text) if MIN_CLAUSE <= m.start() <= limit]
        for end in reversed(ends):
            clause = text[:end].rstrip(" ,;:-")
            if tier == 0 and text[end] == "," and is_list_comma(text, end):
                continue
            if tier == 2 and splits_a_phrase(clause, text[end:]):
                continue
            if ends_well(clause, text):
                return clause
    return None


def meaning_clauses(gloss):
    """The gloss's clauses that state a meaning, without examples, usage
    notes or grammar."""
    for index, clause in enumerate(gloss.split(";")):
        clause = clause.strip()
        if not clause or clause.startswith('"'):
            return
        if index and QUALIFIER.match(clause):
            continue
        clause = clause.split('"')[0]
        clause = re.sub(r"\s*\([^()]*\)", "", clause)
        clause = re.sub(r"\s*,? etc\.?$", "", clause)
        clause = re.sub(r"\s+", " ", clause).strip()
        clause = clause.replace("`", "'").replace(" ,", ",").replace("such as e.g.", "such as")
        if clause and not USAGE_NOTE.match(clause) and not GRAMMAR.search(clause):
            yield clause


def clean_glosses(gloss, limit=MAX_DEFINITION):
    """The meaning clauses of a WordNet gloss that read as a clue."""
    for whole in meaning_clauses(gloss):
        if re.match(r"of (?!or relating)", whole):
            continue  # a scope note ('of a particle'); the next clause says more
        text = re.sub(r":\s.*$", "", whole).rstrip(" ,;:-")
        text = cut_to_clause(text, limit) if text else None
        if not text or not ends_well(text, whole):
            continue
        if "(" in text or ")" in text or " " not in text or len(text) < 8:
            continue
        if not re.fullmatch(r"[A-Za-z][A-Za-z0-9 ,.'/%-]*", text):
            continue
        yield re.sub(r" without spec\w+", ", no matter which", text)


def capital(text):
    return text[0].upper() + text[1:]


# How a form's clue is built from a gloss of its base: (prefix, how the
# gloss joins it).
PARTICIPLE = re.compile(r"(?:en|wn)$")
PARTICIPLES = set("done gone seen born borne worn torn sworn shorn been lain".split())


def form_clue(kind, gloss):
    if kind == "plural":
        article = re.match(r"(?:a|an) (.*)", gloss)
        return "More than one " + article.group(1) if article else "More than one of: " + gloss
    prefix = {
        "third": "She does this: ",
        "past": "Past tense of: ",
        "participle": "Past participle of: ",
        "ing": "Doing this: ",
        "more": "More so: ",
        "most": "Most so: ",
    }[kind]
    return prefix + gloss


def analyses(word, wordnet, common):
    """(kind, base, part of speech) for every way the word is an inflected
    form of a common WordNet word."""
    found = set()
    candidates = []
    for form_base, pos in wordnet.bases.get(word, ()):
        candidates.append((form_base, pos, None))
    rules = (
        ("s", "", ("n", "plural"), ("v", "third")),
        ("es", "", ("n", "plural"), ("v", "third")),
        ("ies", "y", ("n", "plural"), ("v", "third")),
        ("ed", "", ("v", "past")),
        ("d", "", ("v", "past")),
        ("ied", "y", ("v", "past")),
        ("ing", "", ("v", "ing")),
        ("ing", "e", ("v", "ing")),
        ("er", "", ("a", "more")),
        ("r", "", ("a", "more")),
        ("ier", "y", ("a", "more")),
        ("est", "", ("a", "most")),
        ("st", "", ("a", "most")),
        ("iest", "y", ("a", "most")),
    )
    for ending, replacement, *kinds in rules:
        if not word.endswith(ending):
            continue
        stem = word[: -len(ending)]
        bases = {stem + replacement}
        if len(stem) >= 3 and stem[-1] == stem[-2] and ending[0] in "ei":
            bases.add(stem[:-1])
        for base in bases:
            for pos, kind in kinds:
                candidates.append((base, pos, kind))
    for base, pos, kind in candidates:
        if base == word or len(base) < 3 or common.get(base, 99) > COMMON_SIZE:
            continue
        if kind in ("more", "most") and word in wordnet.senses:
            continue  # 'fiver' is no comparative of 'five'
        if pos not in wordnet.senses.get(base, {}):
            continue
        if kind is None:
            kind = {"n": "plural", "a": "more", "r": "more"}.get(pos)
            if pos == "v":
                kind = "participle" if word in PARTICIPLES or PARTICIPLE.search(word) else "past"
                kind = "ing" if word.endswith("ing") else kind
            if pos in "ar" and word.endswith("st"):
                kind = "most"
        found.add((kind, base, pos))
    return sorted(found)


def correction_pos(clue, wordnet):
    """The part of speech a clue of our own reads as: a noun phrase starts
    with an article, a verb phrase with a verb; anything else is neither."""
    first = clue.split()[0].strip(",;:").lower()
    if first in ("a", "an", "the", "one", "any", "some"):
        return "n"
    return "v" if "v" in wordnet.senses.get(first, {}) else None


def clue_candidates(word, wordnet, common, morphology):
    """The word's clues, the sense a player thinks of first at the front:
    its own senses and those of the words it is a form of, ranked by usage
    counts across parts of speech. Later entries are only main senses too."""
    own = OWN_CLUES.get(word) or CORRECTIONS.get(word)
    if own:
        if morphology.gives_away(word, own):
            sys.exit("the clue of our own for %s is built on its word: %s" % (word, own))
        return [own]
    senses = []
    for count, pos, number, gloss, labelled in wordnet.senses_of(word):
        senses.append((count, number, pos, gloss, labelled, None))
    for kind, base, pos in analyses(word, wordnet, common):
        for count, p, number, gloss, labelled in wordnet.senses_of(base, pos):
            if base in CORRECTIONS and correction_pos(CORRECTIONS[base], wordnet) == p:
                # A corrected word's forms of the correction's part of speech
                # build on the correction alone.
                if number != 1:
                    continue
                first = CORRECTIONS[base].split(";")[0]
                count, gloss = sys.maxsize, first[0].lower() + first[1:]
            senses.append((count, number, p, gloss, labelled, kind))
    if not senses:
        return []
    pos_weight = Counter()
    for count, _, pos, _, _, _ in senses:
        pos_weight[pos] += count
    senses.sort(key=lambda s: (-s[0], s[1], -pos_weight[s[2]], POS_ORDER.index(s[2])))
    most = senses[0][0]
    main, fallback = [], []
    for count, number, pos, gloss, labelled, kind in senses:
        if not most and number > UNTAGGED_SENSES:
            continue
        if most and count < most * MAIN_SENSE_SHARE and not count:
            break
        if labelled or SKIPPED_GLOSS.search(gloss) or UNFIT_GLOSS.search(gloss) or PHRASE_SENSE.match(gloss):
            continue
        limit = MAX_DEFINITION - (len(form_clue(kind, "x")) - 1 if kind else 0)
        # A noun gloss's later clauses add detail ('has a cannon'); those of
        # verbs and adjectives are often plain synonyms ('be victorious').
        texts = list(clean_glosses(gloss, limit))
        for text in texts[:1] if pos == "n" else texts:
            text = capital(form_clue(kind, text)) if kind else capital(text)
            if morphology.gives_away(word, text) or text in main + fallback:
                continue
            if count < most * MAIN_SENSE_SHARE:
                fallback.append(text)
            elif not main or (count and count >= most * ALTERNATIVE_SHARE):
                main.append(text)
    # A less used sense only stands in when no main sense makes a clue.
    clues = main or fallback[:1]
    return clues


INSULT = re.compile(
    r"\bethnic slur|\b(offensive|disparaging|derogatory|insulting|obscene|"
    r"vulgar|contemptuous) (slang|terms?|names?|words?|expressions?|"
    r"reference)\b|\bvulgar\b|\bobscene\b",
    re.IGNORECASE,
)


def is_insult(word, wordnet):
    """True when a main sense of the word is a slur, vulgar or offensive."""
    senses = sorted(wordnet.senses_of(word), key=lambda s: (-s[0], s[2]))
    most = senses[0][0] if senses else 0
    main = [s for s in senses if s[0] >= most * MAIN_SENSE_SHARE and (most or s[2] == 1)]
    return any(INSULT.search(s[3].split('"')[0]) for s in main)


# Endings that make a derived form of a blocked word (DAMNED of DAMN).
BLOCKED_ENDINGS = ("s", "es", "ed", "d", "ing", "y", "ish", "ness", "ly", "ful")


def blocked(word, block, morphology):
    """A blocked word, an inflected or derived form of one, or a compound
    with one as a half."""
    if word in block or morphology.irregular.get(word, set()) & block:
        return True
    for ending in BLOCKED_ENDINGS:
        stem = word[: -len(ending)]
        if not word.endswith(ending) or len(stem) < 3:
            continue
        bases = {stem, stem + "e" if not stem.endswith("e") else stem}
        if stem[-1] == stem[-2]:
            bases.add(stem[:-1])
        if stem.endswith("i"):
            bases.add(stem[:-1] + "y")
        if bases & block:
            return True
    return any(
        (word[:cut] in block and morphology.is_part(word[cut:]))
        or (word[cut:] in block and morphology.is_part(word[:cut]))
        for cut in range(3, len(word) - 2)
    )


# ------------------------------------------------------------- vocabulary


class Word:
    """One word the levels may hold, with its clues and how common it is."""

    def __init__(self, text, size, frequency, clues, everyday):
        self.text = text
        self.size = size
        self.frequency = frequency
        self.clues = clues
        self.everyday = everyday

    def rank(self):
        return (self.size, -self.frequency, self.text)


def build_vocabulary(scowl, wordnet, block, morphology):
    """Every word of 3 to 7 letters up to SCOWL size 35 that is not blocked,
    with its clues (empty when none fits)."""
    everyday = everyday_words(scowl)
    words = {}
    for text, size in scowl.items():
        if size > COMMON_SIZE or not MIN_LENGTH <= len(text) <= 7:
            continue
        if text in NOT_EVERYDAY:
            continue
        if blocked(text, block, morphology) or is_insult(text, wordnet):
            words[text] = None
            continue
        frequency = wordnet.frequency(text)
        if text not in everyday and not frequency and text not in OWN_CLUES:
            continue  # in no tagged text: too rare for a level
        clues = clue_candidates(text, wordnet, scowl, morphology)
        words[text] = Word(text, size, frequency, clues, text in everyday)
    return words


# ----------------------------------------------------------------- levels


def spells(letters, word):
    """True when the word is spelled from the letters, each used once."""
    return all(letters[c] >= n for c, n in Counter(word).items())


def letter_mask(text):
    mask = 0
    for c in text:
        mask |= 1 << (ord(c) - 97)
    return mask


class Speller:
    """Finds the words of a list that a letter set spells, quickly."""

    def __init__(self, words):
        self.words = [(letter_mask(w), Counter(w), w) for w in sorted(words)]

    def spelled(self, key):
        mask = letter_mask(key)
        letters = Counter(key)
        return [
            w
            for m, counts, w in self.words
            if not m & ~mask and len(w) <= len(key) and all(letters[c] >= n for c, n in counts.items())
        ]


def spells_on_wheel(order, words):
    """True when reading the wheel round from some node spells a word."""
    ring = "".join(order)
    twice = ring + ring
    back = twice[::-1]
    n = len(ring)
    for word in words:
        if len(word) > n:
            continue
        for start in range(n):
            if twice[start : start + len(word)] == word or back[start : start + len(word)] == word:
                return True
    return False


def shuffle_letters(key, words, rng):
    """Wheel order: never a word read straight off the wheel when another
    order avoids it (with three letters only the plain reading is avoided)."""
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


class Candidate:
    def __init__(self, key, forced, optional):
        self.key = key
        self.forced = forced  # everyday words: all of them go in
        self.optional = optional  # other common words, commonest first

    def difficulty(self):
        words = self.forced or self.optional[:1]
        sizes = [w.size for w in words]
        return (max(sizes), sum(sizes) / len(sizes), -min(w.frequency for w in words), self.key)


class Builder:
    """Picks and fills levels, counting why each letter set was not used."""

    def __init__(self, vocabulary, scowl, morphology):
        self.vocabulary = vocabulary
        self.scowl = scowl
        self.morphology = morphology
        self.removed = Counter()
        self.uses = Counter()
        self.levels_of = defaultdict(set)  # word -> level positions
        self.clue_uses = Counter()
        self.picked = []  # (key, words, clues) in the order taken
        self.levels = []  # the same, in play order
        usable = [w for w in vocabulary.values() if w is not None]
        self.by_length = defaultdict(list)
        for word in sorted(usable, key=Word.rank):
            self.by_length[len(word.text)].append(word)
        self.never_spell = Speller(w for w in NEVER_SPELL if MIN_LENGTH <= len(w) <= 7)
        self.everyday = Speller(everyday_words(scowl))
        self.usable = Speller(w.text for w in usable if not w.everyday and w.clues)

    def candidates(self, letter_count, min_words):
        keys = sorted({"".join(sorted(w.text)) for w in self.by_length[letter_count] if w.clues})
        found = []
        for key in keys:
            if self.never_spell.spelled(key):
                self.removed["spells an offensive word"] += 1
                continue
            everyday = self.everyday.spelled(key)
            if any(self.vocabulary.get(w) is None for w in everyday):
                self.removed["spells a blocked everyday word"] += 1
                continue
            if any(not self.vocabulary[w].clues for w in everyday):
                self.removed["an everyday word has no fitting clue"] += 1
                continue
            if len(everyday) > MAX_WORDS:
                self.removed["more everyday words than the table holds"] += 1
                continue
            forced = sorted((self.vocabulary[w] for w in everyday), key=Word.rank)
            optional = sorted((self.vocabulary[w] for w in self.usable.spelled(key)), key=Word.rank)
            if len(forced) + len(optional) < min_words:
                self.removed["too few words"] += 1
                continue
            found.append(Candidate(key, forced, optional))
        found.sort(key=Candidate.difficulty)
        return found

    def shared_too_much(self, words):
        shared = Counter()
        for w in words:
            for position in self.levels_of[w.text]:
                shared[position] += 1
        return any(n > MAX_SHARED for n in shared.values())

    def fill(self, candidate, letter_count, min_words, max_words, easy):
        """The level's words, or the reason it cannot be used."""
        words = list(candidate.forced)
        if any(self.uses[w.text] >= MAX_USES for w in words):
            return "an everyday word is already in four levels"
        if self.shared_too_much(words):
            return "shares more than two words with another level"
        full = [w for w in words if len(w.text) == letter_count]
        # The opening levels hold only everyday words.
        extras = [] if easy else sorted(candidate.optional, key=lambda w: (self.uses[w.text], w.rank()))
        if not full:
            whole = [w for w in extras if len(w.text) == letter_count]
            if not whole:
                return "too few words"
            extras.remove(whole[0])
            extras.insert(0, whole[0])
        target = max(min_words, min(max_words, len(words) + 2))
        for word in extras:
            if len(words) >= target:
                break
            if self.uses[word.text] >= MAX_USES or self.shared_too_much(words + [word]):
                continue
            if not full and len(word.text) != letter_count:
                continue
            words.append(word)
            full = full or [word]
        if not full:
            return "shares more than two words with another level"
        if len(words) < min_words:
            return "too few words"
        clues = self.pick_clues(words)
        if clues is None:
            return "no clue avoids the level's other words"
        return words, clues

    def pick_clues(self, words):
        """One clue a word: a main sense that names no other word of the
        level and differs from the other clues; a sense not shown before
        where the word has one."""
        chosen = {}
        for word in sorted(words, key=lambda w: len(w.clues)):
            others = [w.text for w in words if w is not word]
            fitting = [
                c
                for c in word.clues
                if c not in chosen.values() and not any(self.morphology.names(c, o) for o in others)
            ]
            if not fitting:
                return None
            chosen[word.text] = min(fitting, key=lambda c: (self.clue_uses[(word.text, c)], word.clues.index(c)))
        return chosen

    def build(self, rng):
        """The easiest sets open the game; then each wheel size, in
        FILL_ORDER, takes the sets that use up the fewest everyday words (so
        more levels fit the limit on uses). Each stretch is played from its
        commonest words to its rarest."""
        stretches = {}
        candidates = {}
        for letter_count, min_words, max_words, _ in SCHEDULE:
            candidates[letter_count] = self.candidates(letter_count, min_words)
            stretches[letter_count] = []
            easy = [c for c in candidates[letter_count] if c.forced and all(w.size <= 10 for w in c.forced)]
            while easy and len(self.picked) < EASY_LEVELS:
                # Among the next easiest sets, the one whose words have come
                # up least, so the first levels do not keep repeating a word.
                candidate = min(easy[:OPENING_LOOKAHEAD], key=lambda c: sum(self.uses[w.text] for w in c.forced))
                easy.remove(candidate)
                candidates[letter_count].remove(candidate)
                self.try_level(candidate, letter_count, min_words, max_words, True, stretches[letter_count])
        for letter_count, min_words, max_words, most in sorted(
            (s for s in SCHEDULE if s[0] in FILL_ORDER), key=lambda s: FILL_ORDER.index(s[0])
        ):
            pending = candidates[letter_count]
            demand = Counter(w.text for c in pending for w in c.forced)
            pending.sort(key=lambda c: (len(c.forced), sum(demand[w.text] for w in c.forced), c.key))
            stretch = stretches[letter_count]
            for candidate in pending:
                if len(stretch) >= most or len(self.picked) == MAX_LEVELS:
                    self.removed["left over once its wheel size had its share"] += 1
                    continue
                self.try_level(candidate, letter_count, min_words, max_words, False, stretch)
        for letter_count, _, _, _ in SCHEDULE:
            if letter_count not in FILL_ORDER:
                self.removed["left over once its wheel size had its share"] += len(candidates[letter_count])
            self.levels.extend(sorted(stretches[letter_count], key=level_difficulty))
        return [self.entry(position, level, rng) for position, level in enumerate(self.levels)]

    def try_level(self, candidate, letter_count, min_words, max_words, easy, stretch):
        result = self.fill(candidate, letter_count, min_words, max_words, easy)
        if isinstance(result, str):
            self.removed[result] += 1
            return
        words, clues = result
        self.take(candidate.key, words, clues)
        stretch.append(self.picked[-1])

    def take(self, key, words, clues):
        identity = len(self.picked)
        for word in words:
            self.uses[word.text] += 1
            self.levels_of[word.text].add(identity)
            self.clue_uses[(word.text, clues[word.text])] += 1
        self.picked.append((key, sorted(words, key=lambda w: (len(w.text), w.text)), clues))

    @staticmethod
    def entry(position, level, rng):
        key, words, clues = level
        return {
            "level": position + 1,
            "letters": shuffle_letters(key, [w.text for w in words], rng),
            "words": [{"word": w.text.upper(), "definition": clues[w.text]} for w in words],
        }


def level_difficulty(level):
    """How hard a level is inside its stretch: its rarest word, then how
    rare its words are on the whole."""
    sizes = [w.size for w in level[1]]
    return (max(sizes), sum(sizes) / len(sizes), level[0])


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


class Checker:
    """Every rule of the level file, on the written file."""

    def __init__(self, scowl, block, morphology):
        self.scowl = scowl
        self.everyday = everyday_words(scowl)
        self.block = block
        self.morphology = morphology
        self.problems = []
        self.level_count = 0

    def fail(self, where, message):
        self.problems.append("%s: %s" % (where, message))

    def check(self, data):
        if not isinstance(data, dict) or sorted(data) != ["levels"]:
            self.fail("file", "the root must hold only \"levels\"")
            return
        levels = data["levels"]
        if not isinstance(levels, list):
            self.fail("file", "\"levels\" must be a list")
            return
        self.level_count = len(levels)
        if not MIN_LEVELS <= len(levels) <= MAX_LEVELS:
            self.fail("file", "%d levels, expected %d to %d" % (len(levels), MIN_LEVELS, MAX_LEVELS))
        sets = {}
        uses = defaultdict(list)
        well_formed = True
        for position, entry in enumerate(levels):
            words = self.check_level(entry, position, sets)
            well_formed = well_formed and words is not None
            for word in words or []:
                uses[word].append(position + 1)
        if well_formed:  # the rules across levels need every level readable
            self.check_variety(uses)
            self.check_difficulty(levels)

    def check_level(self, entry, position, sets):
        """The rules of one level; its words, or None when it is malformed."""
        where = "level %d" % (position + 1)
        if not isinstance(entry, dict) or sorted(entry) != ["letters", "level", "words"]:
            self.fail(where, "keys must be level, letters and words")
            return None
        if entry["level"] != position + 1:
            self.fail(where, "numbered %r" % entry["level"])
        letters = entry["letters"]
        if not isinstance(letters, list) or not all(
            isinstance(l, str) and re.fullmatch(r"[A-Z]", l) for l in letters
        ):
            self.fail(where, "letters %r are not single capitals" % (letters,))
            return None
        if not 3 <= len(letters) <= 7:
            self.fail(where, "%d letters, expected 3 to 7" % len(letters))
        key = "".join(sorted(letters))
        if key in sets:
            self.fail(where, "repeats the letters of level %d" % sets[key])
        sets.setdefault(key, position + 1)
        words = entry["words"]
        if not isinstance(words, list) or not 2 <= len(words) <= MAX_WORDS:
            self.fail(where, "must have 2 to %d words" % MAX_WORDS)
            return None
        texts = []
        for item in words:
            if not isinstance(item, dict) or sorted(item) != ["definition", "word"]:
                self.fail(where, "a word entry must hold word and definition")
                return None
            texts.append(item["word"])
        if not all(isinstance(t, str) and re.fullmatch(r"[A-Z]+", t) for t in texts):
            self.fail(where, "words %r are not upper-case A-Z" % (texts,))
            return None
        wheel = Counter(key.lower())
        lower = [t.lower() for t in texts]
        for item in words:
            self.check_word(where, item, wheel, lower)
        if len(set(texts)) != len(texts):
            self.fail(where, "a word appears twice")
        clues = [item["definition"] for item in words]
        if len(set(clues)) != len(clues):
            self.fail(where, "two words share a clue")
        if [len(t) for t in texts] != sorted(len(t) for t in texts):
            self.fail(where, "words are not ordered shortest first")
        if len(letters) not in (len(t) for t in texts):
            self.fail(where, "no word uses every letter")
        if self.scowl:
            missing = sorted(
                w for w in self.everyday if len(w) <= len(letters) and spells(wheel, w) and w not in lower
            )
            if missing:
                self.fail(where, "refuses everyday words %s" % ", ".join(missing).upper())
        offensive = sorted(b for b in NEVER_SPELL if 3 <= len(b) <= len(letters) and spells(wheel, b))
        if offensive:
            self.fail(where, "the wheel spells offensive words %s" % ", ".join(offensive).upper())
        return lower

    def check_word(self, where, item, wheel, level_words):
        word, clue = item["word"], item["definition"]
        lower = word.lower()
        if len(word) < MIN_LENGTH:
            self.fail(where, "%s is shorter than %d letters" % (word, MIN_LENGTH))
        if not spells(wheel, lower):
            self.fail(where, "%s is not spelled from the wheel" % word)
        if self.scowl and self.scowl.get(lower, 99) > COMMON_SIZE:
            self.fail(where, "%s is not a common word" % word)
        if blocked(lower, self.block, self.morphology):
            self.fail(where, "%s is blocked" % word)
        if not isinstance(clue, str) or not clue:
            self.fail(where, "%s has no clue" % word)
            return
        if len(clue) > MAX_DEFINITION:
            self.fail(where, "%s clue is %d characters" % (word, len(clue)))
        if not clue.isascii() or not clue[0].isupper() or clue.rstrip(" ;,:") != clue:
            self.fail(where, "%s clue is not plain ASCII starting with a capital" % word)
        if '"' in clue:
            self.fail(where, "%s clue holds a quoted example" % word)
        if self.morphology.gives_away(lower, clue):
            self.fail(where, "%s clue is built on its word: %s" % (word, clue))
        for other in level_words:
            if other != lower and self.morphology.names(clue, other):
                self.fail(where, "%s clue names %s, another word of the level" % (word, other.upper()))

    def check_variety(self, uses):
        for word, positions in sorted(uses.items()):
            if len(positions) > MAX_USES:
                self.fail("file", "%s is in %d levels" % (word.upper(), len(positions)))
        shared = Counter()
        for positions in uses.values():
            for i, a in enumerate(positions):
                for b in positions[i + 1 :]:
                    shared[(a, b)] += 1
        for (a, b), count in sorted(shared.items()):
            if count > MAX_SHARED:
                self.fail("level %d" % b, "shares %d words with level %d" % (count, a))

    def check_difficulty(self, levels):
        """Wheels never shrink, level 1 is small and easy, the first levels
        hold only the commonest words, and within a wheel size the words get
        rarer (block by block)."""
        sizes = [len(lv.get("letters", [])) for lv in levels if isinstance(lv, dict)]
        for i in range(1, len(sizes)):
            if sizes[i] < sizes[i - 1]:
                self.fail("level %d" % (i + 1), "has fewer letters than the level before it")
        if levels and (sizes[0] != 3 or not 2 <= len(levels[0].get("words", [])) <= 3):
            self.fail("level 1", "must have 3 letters and 2 or 3 words")
        if not self.scowl:
            return
        rarity = []
        for position, level in enumerate(levels):
            words = [w.get("word", "").lower() for w in level.get("words", [])]
            ranks = [self.scowl.get(w, 99) for w in words]
            if position < EASY_LEVELS and max(ranks, default=0) > 10:
                self.fail("level %d" % (position + 1), "is among the first levels but holds rarer words")
            rarity.append((sizes[position], max(ranks, default=0)))
        for size in sorted(set(sizes)):
            block = [r for s, r in rarity if s == size]
            means = [
                sum(block[i : i + DIFFICULTY_BLOCK]) / len(block[i : i + DIFFICULTY_BLOCK])
                for i in range(0, len(block), DIFFICULTY_BLOCK)
            ]
            for i in range(1, len(means)):
                if means[i] + 1e-9 < means[i - 1]:
                    self.fail("file", "%d-letter levels get easier in block %d" % (size, i + 1))


def check(path):
    scowl = load_scowl(required=False)
    block, complete = load_blocklist(required=False)
    wordnet = WordNet(WORDNET_DIR, required=False)
    morphology = Morphology({w for w, s in scowl.items() if s <= KNOWN_SIZE}, wordnet if wordnet.present else None)
    with open(path, "rb") as handle:
        raw = handle.read()
    checker = Checker(scowl, block, morphology)
    try:
        data = json.loads(raw.decode("ascii"))
    except (UnicodeDecodeError, ValueError) as error:
        checker.fail("file", "not ASCII JSON: %s" % error)
    else:
        checker.check(data)
    for problem in checker.problems:
        print(problem)
    skipped = [
        name
        for name, present in (
            ("SCOWL (everyday words, rarity)", bool(scowl)),
            ("the %s block list" % BLOCKLIST_PACKAGE, complete),
            ("WordNet (irregular roots)", wordnet.present),
        )
        if not present
    ]
    if skipped:
        print("not installed, so not checked: " + "; ".join(skipped))
    print("%d levels, %d problems" % (checker.level_count, len(checker.problems)))
    return not checker.problems


# ------------------------------------------------------------------- main


def generate(path):
    scowl = load_scowl()
    block, _ = load_blocklist(required=True)
    wordnet = WordNet(WORDNET_DIR)
    morphology = Morphology({w for w, s in scowl.items() if s <= KNOWN_SIZE}, wordnet)
    vocabulary = build_vocabulary(scowl, wordnet, block, morphology)
    builder = Builder(vocabulary, scowl, morphology)
    levels = builder.build(random.Random(SEED))
    write_levels(levels, path)
    print("wrote %d levels to %s" % (len(levels), path))
    print("letter sets not used, by the rule that removed them:")
    for reason, count in builder.removed.most_common():
        print("  %6d  %s" % (count, reason))
    return builder


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check every rule on the level file")
    parser.add_argument("--output", default=OUTPUT, help="level file path")
    args = parser.parse_args()
    if args.check:
        sys.exit(0 if check(args.output) else 1)
    generate(args.output)


if __name__ == "__main__":
    main()
