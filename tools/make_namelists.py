#!/usr/bin/env python3
"""Builds the six name lists that ship with Trevalon Harness Racing.

    python3 tools/make_namelists.py [output folder]      (default: assets/ beside tools/)

The lists are made from the word lists and syllables below, by a small generator of our
own with a fixed seed, so every run writes the same bytes on every Python version.

Rules every list keeps (the game and its tests rely on them):
  * one name a line, lines ending in CR LF;
  * ASCII letters, blanks, apostrophes, hyphens and dots only; no leading or trailing blank;
  * horses at most 20 characters (the width of the name field), people and stables 25;
  * no horse name twice anywhere in the three horse lists (compared without regard to
    case), no name twice within any list;
  * never "Retired" (a free horse slot), "Unknown" (no parent), "None" (no record holder)
    or "HIF" (the honours file's first line).
"""

import os
import re
import sys

# --------------------------------------------------------------------------------------
# A fixed generator (splitmix64), so that the lists never depend on Python's own random.


class Draw:
    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def pick(self, seq):
        return seq[self.below(len(seq))]

    def weighted(self, table):
        total = sum(w for w, _ in table)
        r = self.below(total)
        for w, item in table:
            if r < w:
                return item
            r -= w
        raise AssertionError


def words(text):
    # A word written twice in a list would only weigh it double; keep the first.
    return list(dict.fromkeys(text.split()))


def phrases(text):
    return [p.strip() for p in text.strip().split("\n") if p.strip()]


# --------------------------------------------------------------------------------------
# Horse words.

# Words that go before a noun: colours, weather, moods, places, times of day.
ADJECTIVES = words("""
Midnight Copper Silver Golden Velvet Crimson Scarlet Amber Ivory Ebony Misty Dusty Rusty
Stormy Windy Sunny Frosty Smoky Lucky Wild Bold Brave Swift Quick Rapid Silent Quiet
Gentle Noble Royal Grand Proud Lonely Restless Reckless Fearless Daring Dashing Flying
Rolling Roaring Blazing Burning Shining Gleaming Glowing Whispering Dancing Singing
Laughing Running Wandering Drifting Rising Northern Southern Eastern Western Highland
Autumn Winter Summer April October November Evening Morning Twilight Starlit Moonlit
Sunlit Hidden Secret Distant Faraway Endless Timeless Final Lone Double Triple Magic
Mystic Cosmic Electric Iron Steel Granite Marble Cedar Maple Willow Hickory Birch Prairie
Meadow River Canyon Desert Ocean Island Country Uptown Downtown Sugar Honey Cinnamon
Pepper Ginger Saffron Indigo Cobalt Emerald Jade Sapphire Ruby Topaz Onyx Pearl Coral
Sterling Bronze Brass Chrome Satin Silk Cotton Crystal Diamond Lightning Thunder Shadow
Rebel Outlaw Maverick Bandit Rocket Turbo Kestmoor Trevalon Harbor Valley Mountain Lakeside
Riverside Sandy Rocky Breezy Cloudy Rainy Foggy Hazy Shady Jolly Merry Happy Cheeky
Sassy Saucy Spicy Salty Smooth Sharp Slick Sly Clever Crafty Cunning Tricky Fancy
Dandy Handsome Pretty Lovely Charming Dapper Elegant Stately Regal Imperial Majestic
Heavenly Lunar Solar Polar Arctic Tropical Atlantic Pacific Coastal Frontier Mohawk
Sundown Sunrise Daybreak Nightfall Lamplight Firelight Candlelit Foxy Wily Brisk Keen
Nimble Steady Sure Trusty Loyal Honest Humble Modest Lively Jaunty Breakaway Runaway
Hometown Midtown Backstretch Homestretch Photo Paddock Turnpike Highway Boulevard
Broadway Carnival Circus Rodeo Jubilee Festival Holiday Sunday Saturday Friday
""")

# Nouns that end a name.
NOUNS = words("""
Gambit Lane Road Trail Ridge Creek Dream Promise Whisper Echo Legend Spirit Fortune
Venture Chance Gamble Wager Ticket Token Charm Jewel Treasure Crown Arrow Bullet Comet
Meteor Star Moon Sky Horizon Sunset Dawn Dusk Tide Wave Current Breeze Wind Gale Tempest
Storm Flame Spark Ember Blaze Flash Bolt Strike Dash Sprint Rush Flight Voyage Journey
Express Special Delight Affair Mystery Riddle Puzzle Melody Rhythm Tune Song Ballad
Anthem Tango Waltz Rumba Samba Boogie Shuffle Stride Step Gait Pace Motion Image Vision
Mirage Illusion Phantom Ghost Signal Beacon Lantern Candle Haven Landing Crossing
Junction Bridge Gate Tower Castle Manor Cottage Orchard Garden Hollow Bend Point Bay
Cove Mesa Summit Peak Rapids Falls Fountain Rain Frost Snow Fire Smoke Dust Stone Rock
Ace Jack Joker Deuce Dice Dollar Nickel Penny Dime Bounty Jackpot Payday Bonus Prize
Trophy Medal Ribbon Banner Flag Anchor Compass Sail Rudder Engine Machine Motor Cannon
Whirlwind Tornado Cyclone Hurricane Avalanche Cascade Torrent Blizzard Monsoon Thunder
Lightning Shadow Hero Dancer Runner Rover Wanderer Drifter Traveler Pilgrim Nomad
Ranger Scout Pioneer Settler Voyager Navigator Pilot Captain Skipper Admiral Sentinel
Guardian Keeper Watchman Minstrel Poet Painter Dreamer Schemer Hustler Gambler Dealer
Shooter Trader Tycoon Magnate Mogul Rascal Rogue Scamp Imp Sprite Pixie Wizard Warlock
Oracle Prophet Sage Maestro Virtuoso Showman Jester Clown Juggler Acrobat Aviator
Mariner Rambler Roamer Whistler Hummer Ringer Topper Clipper Schooner Galleon Frigate
Cruiser Express Limited Flyer Streak Streamer Ribbon Blossom Petal Clover Thistle
Heather Bramble Briar Hawthorn Aspen Sycamore Magnolia Juniper Laurel Sage Fern Moss
Pebble Boulder Cobble Flint Quartz Garnet Opal Amethyst Agate Citrine Zircon Nugget
Harvest Sheaf Furrow Haystack Barnyard Silo Windmill Weathervane Lighthouse Steeple
Carousel Parade Encore Ovation Applause Finale Overture Prelude Sonata Serenade Lullaby
Nocturne Rhapsody Fanfare Cadence Tempo Chorus Refrain Verse Sonnet Fable Tale Saga
Chronicle Quest Crusade Odyssey Rally Derby Sweep Stakes Purse Wire Post Rail Stretch
Furlong Quarter Mile Heat Photo Finish Factor Formula Theory Notion Hunch Whim Caper
Escapade Frolic Romp Lark Jig Reel Polka Mambo Jive Twist Stomp Strut Swagger Flair
Style Finesse Gusto Verve Spunk Moxie Grit Pluck Nerve Mettle Valor Glory Honor Pride
""")

# Words that stand alone in compounds: "Moon" + "glow".
COMPOUND_FRONT = words("""
Moon Star Storm Night Sun Wind Fire Sky Sea Snow Rain Gold Silver Shadow Thunder Dream
Frost Mist Iron Star Wild Swift Bright Dark Red Blue Black White Grey Green High Far
Long Deep Cloud Spring Fall Dawn Dusk Ember Flint Stone Oak Ash Elm Fox Hawk Wolf Bear
Raven Crow Falcon Eagle Lark Wren Swan Quick True Brave Silk Rose Thorn Briar Heather
""")
COMPOUND_BACK = words("""
glow light fall wind fire dancer runner chaser seeker rider walker song shine flash
strike stride burst wood brook gate mark stone field crest fire flight wing spark blaze
hawk star dust mist crown heart born bound ward side haven mere vale ridge hill dale
""")

# Prepositions and places for phrases like "Across The Meadow".
PREPOSITIONS = words("Over Beyond Under Across Into Past Along Around Down Up After Above Below Behind Toward Against Through Beneath Near")
PHRASE_NOUNS = words("""
Meadow Moon Rail Wire Hill River Rainbow Stars Clouds Wind Storm Valley Ridge Bridge
Horizon Sunset Mountain Border Line Edge Fence Field Woods Lake Sea Bay Tide Odds Board
Clock Crowd Rain Mist Fog Dawn Night Top Limit Turn Pole Gate Road Trail Track Pines
Willows Hills Dunes Waves Lights Hedge Barn Stable Paddock Stretch Finish
""")

# Made-up words from syllables, for names with no meaning but a ring to them.
SYLLABLE_FRONT = words("Ka Kes Tre Mon Bel Sal Var Cor Dal Fen Gal Har Jor Lan Mar Nor Or Pel Quin Ros Sel Tal Ul Ven Zan Al Bri Cal Dor El Fal Gor Hal Il Kel Lor Mel Nev Pal Ren Sor Tor Val Wyn")
SYLLABLE_MIDDLE = words("a e i o u ar el in or an en on al ir")
SYLLABLE_BACK = words("ra ro rio mar mor lo la no na tis tus dor dra vin van zo za lon len bo ba sto ste ric rick dane dell ton tara ville ena ino ano oro ella ero")
SYLLABLE_SECOND = words("Bay Way Hall Park Dancer Star Flyer Express Glory Magic Pride Gold Hill Creek Spirit Legend Dream")

# Male words.
MALE_TITLES = words("Sir Lord Duke Baron Count Prince King Captain Major Colonel General Admiral Sheriff Judge Doctor Professor Mister Master Brother Uncle Papa Chief Marshal Senator Governor Deacon Squire Earl Sergeant Commodore")
MALE_NOBLES = words("Duke Baron Count Prince King Lord Earl")
MALE_NOUNS = words("""
Boy Lad Man Fella Guy Kid Cowboy Knight Prince King Baron Duke Gent Gentleman Rogue
Rascal Rebel Outlaw Bandit Warrior Soldier Sailor Ranger Hunter Drifter Gambler Hustler
Dandy Joe Sam Buck Stallion Colt Son Brother Chief Hero Champion Boss Emperor Sultan
Pharaoh Viking Trooper Marshal Rider Wrangler Buckaroo Bruiser Brawler Slugger Bomber
Laddie Sonny Fellow Master Sheik Czar Mister Tycoon Baronet Squire Cavalier Gladiator
Titan Giant Bull Ram Stag Bear Wolf Lion Tiger Fox Hawk Falcon
""")
MALE_GIVEN = words("""
Eddie Walt Frankie Jimmy Tommy Bobby Johnny Billy Danny Charlie Freddie Harry Archie
Ollie Teddy Louie Benny Mickey Sammy Georgie Ronnie Jackie Lenny Stevie Joey Robbie
Ernie Artie Willie Davey Howie Augie Buddy Duke Max Gus Hank Clyde Otis Rufus Amos
Jasper Felix Oscar Hugo Rex Leo Milo Duncan Angus Murphy Barney Casey Dexter Elmer
Homer Irving Jethro Luther Marvin Norman Percy Quincy Reggie Seymour Virgil Wilbur
""")
MALE_PREFIX = words("Big Little Young Old Uncle Lucky Handsome Dandy Slick Sly Smokin Jumpin Rockin Ramblin")

# Female words.
FEMALE_TITLES = words("Lady Miss Queen Duchess Princess Countess Madam Dame Sister Mama Aunt Baroness Empress Granny")
FEMALE_NOBLES = words("Lady Queen Duchess Princess Countess Baroness Empress")
FEMALE_NOUNS = words("""
Belle Lass Girl Lady Queen Princess Maiden Rose Lily Daisy Dolly Doll Sweetheart Darling
Angel Beauty Diva Debutante Ballerina Duchess Heiress Bride Mare Filly Sister Mama Gal
Babe Missy Damsel Siren Goddess Countess Contessa Senorita Mademoiselle Nymph
Mermaid Maid Lassie Ladybird Dove Swan Fawn Doe Tigress Lioness Vixen Kitten Pearl
Violet Iris Poppy Tulip Orchid Jasmine Camellia Peony Primrose Bluebell Marigold Dahlia
Gardenia Empress Sheba Madonna Belladonna Starlet Showgirl Cowgirl Songbird Bonnie Queenie
""")
FEMALE_GIVEN = words("""
Molly Annie Sally Polly Maggie Nellie Lucy Rosie Katie Hattie Mattie Lottie Dottie
Millie Tillie Betty Peggy Sadie Josie Rosa Ruby Hazel Mabel Edna Ida Ada Ella Stella
Bella Gracie Lulu Fifi Gigi Coco Trixie Dixie Pixie Bessie Jessie Minnie Winnie Lizzie
Daisy Goldie Clara Nora Flora Dora Cora Vera Greta Ingrid Frieda Marlene Loretta
Henrietta Georgia Virginia Carolina Savannah Dakota Sierra Tallulah Ophelia Juliet
""")
FEMALE_PREFIX = words("Sweet Little Pretty Lovely Miss Lady Darling Dear Lucky Sassy Fancy Dainty Dancing Smilin")

# What follows a title: "Captain Copper", "Lady Twilight".
TITLE_TAILS = words("""
Copper Midnight Thunder Lightning Blaze Silver Velvet Ebony Ivory Amber Crimson Scarlet
Frost Storm Shadow Smoke Ember Flint Granite Marble Steel Iron Jade Ruby Pearl Sapphire
Emerald Topaz Onyx Coral Chrome Satin Silk Cotton Sugar Honey Cinnamon Pepper Ginger
Saffron Indigo Cobalt Sterling Bronze Brass Diamond Crystal Twilight Moonlight Starlight
Sundown Daybreak Autumn Winter Summer October November Harbor Highland Lakeside Dakota
Montana Carolina Cheyenne Sierra Mystery Fortune Fancy Magic Charm Lucky Dandy Rhythm
Melody Tempo Cadence Encore Jubilee Carnival Rodeo Trouble Mischief Chance Destiny
Glory Valor Spirit Whisper Echo Dream Comet Meteor Orbit Rocket Turbo Sunshine Moonbeam
Stardust Rainbow Cyclone Tornado Hurricane Blizzard Tempest Breeze
""")
# Places for "Duke Of Ashford".
TITLE_PLACES = words("""
Kestmoor Trevalon Ashford Briarwood Harlow Dunmore Glenmoor Ravenswood Westbrook
Eastgate Kingsbridge Oakmont Fairhaven Stillwater Larchmont Weatherby Thornbury
Aldwick Fenwick Holloway Lockhart Sutcliffe Winslow Yardley Camden Dover Avalon
Everton Halifax Kendal Lindale Marbury Norwood Penrith Radley Selby Tamworth
""")

# Possessives: "Walt's Fancy".
POSSESSED = words("Fancy Dream Delight Pride Joy Choice Chance Wish Gift Surprise Secret Promise Luck Treasure Folly Hope Image Legacy Bounty Glory Song Prize Wager Gamble Ticket Charm Revenge Return Comeback Honor Dilemma Encore")

# --------------------------------------------------------------------------------------
# People.

FIRST_NAMES = words("""
Walt Frank Harold Eugene Clarence Earl Floyd Lloyd Vernon Wendell Roy Ray Carl Glenn
Dale Dwight Gordon Howard Leon Lester Melvin Morris Russell Stanley Warren Wayne Curtis
Dennis Douglas Gary Larry Terry Jerry Barry Randy Rick Mike Steve Dave Dan Tom Jim Bob
Bill Joe Jack John Paul Mark Matt Chris Pete Tony Nick Vince Sal Lou Al Ed Ted Fred Ned
Hank Gus Stan Vic Abe Ike Mort Herb Bert Burt Chet Clem Cliff Cy Del Doyle Elmer Emmett
Ford Gil Hal Irv Jules Kurt Lyle Mack Merle Nate Obie Orville Pat Quentin Rollie Sid
Toby Ward Wes Zeke Alan Brent Bruce Craig Dean Eric Grant Keith Kent Neil Owen Scott
Seth Todd Trent Troy Wade Brett Cole Jake Luke Reid Shane Tyler Blake Colin Garrett
Mary Helen Ruth Martha Joan Carol Linda Susan Nancy Karen Donna Sharon Brenda Diane
Judy Janet Gail Joyce Peggy Ann Jean Rose Grace June Faye Lois Irene Vera Edna Hazel
Ellen Laura Kate Beth Amy Jill Lynn Sue Kim Dawn Tina Lisa Kay Bev Connie Marge Dot Rita
Wanda Nell Ida Maxine Arlene Darlene Doreen Eileen Maureen Colleen Noreen Lorraine
Claire Fiona Megan Molly Heather Holly Tracy Robin Leigh Jo Dana Lee Pat Sam Terry Chris
""")

# Surnames written for this game: some plain English, some farm-country, a few with
# apostrophes or hyphens.
SURNAMES = words("""
Brenner Harlow Aldwick Pruett Colfax Dunmore Everly Fairbanks Galloway Hadley Irwin
Jessup Kendrick Lockhart Merriweather Norcross Oakes Pennington Quarles Radford Sutcliffe
Thorne Underhill Vance Whitlock Yardley Ashcroft Barlow Calloway Danforth Ellison
Fenwick Garrity Holloway Ingram Jarrett Kimball Lansing Maddox Newcombe Ogden Prescott
Ransom Sheffield Tolliver Upton Varner Winslow Abbott Bixby Cartwright Dempsey Eastman
Fletcher Gentry Hardesty Iverson Judd Keller Lovejoy Mercer Nash Orr Pickett Rutledge
Slocum Tanner Vickery Wheeler Yates Ambrose Blevins Crandall Decker Emmons Faulkner
Grissom Hatfield Ivey Kessler Langley McCloud Neville Osgood Purcell Rafferty Shelton
Trask Vaughn Whitaker Ackley Beecham Corliss Drummond Elwood Farrow Goodwin Haskell
Jennings Kirby Latham Mayhew Nolan Overby Pryor Redding Stroud Tibbets Voss Waverly
Albright Bledsoe Chandler Doherty Estes Foxworth Greer Hendricks Kearney Larkin Mullins
Northrup Osborne Pettigrew Quimby Rowley Sturgis Teague Wardell Yancey Atwood Boone
Crockett Dillard Ebersole Finch Gaines Huxley Kilgore Lattimore Marsh Nance Oliphant
Puckett Riddle Sayer Talbot Wexley Birch Coburn Dunbar Ellery Fordham Gable Hawley
Kincaid Lundy Mabry Nettles Pomeroy Rook Stanton Tuttle Wick Bancroft Cashman Delaney
Fenn Gilchrist Hollis Kemper Loomis Meeker Norwood Pruitt Rasmussen Stiles Truett
Whitfield Brody Caskey Dorsey Eberly Frost Gorman Hite Kiley Lyman Moss Ney Pike Rudd
Stamper Tisdale Wakefield Bingham Carver Deering Elkins Fulton Goss Huff Kidd Lowell
O'Rourke O'Malley O'Dell O'Hara O'Keefe McAllister McBride McCrae MacLeod MacKenzie
St.Clair Van Dorn Van Horne De Witt Du Bois La Rue
Lange-Moore Ashby-Clark Hale-Winters Pratt-Wells Kerr-Dalton
""")
# Multi-word surnames are written with an underscore-free form above; join them here.
SURNAMES = [s.replace("St.Clair", "St. Clair") for s in SURNAMES]
# "Van Dorn" and the like were split into two words by words(); put them back together.
_joined = []
_skip = False
for _i, _s in enumerate(SURNAMES):
    if _skip:
        _skip = False
        continue
    if _s in ("Van", "De", "Du", "La") and _i + 1 < len(SURNAMES):
        _joined.append(_s + " " + SURNAMES[_i + 1])
        _skip = True
    else:
        _joined.append(_s)
SURNAMES = _joined

# Syllables for more surnames: "Bran" + "wick".
SURNAME_FRONT = words("Ash Brad Bran Carr Cald Dun Eld Fair Garr Hart Hol Kend Lang Mar Norr Ock Pem Rad Sand Stan Thorn Wal Wins Whit Brook Hamp Kirk Lind Mill Pen Rock Stock Wood")
SURNAME_BACK = words("wick ley ford ton well worth by more field dale stead ham wood croft son man er ett ing hurst ridge brook shaw cott")

# Stables: a place and a kind of yard.
STABLE_PLACES = phrases("""
Briarwood
Copper Hill
Willow Bend
Ashford
Kettle Creek
Oak Ridge
Maple Hollow
Stony Brook
Red Barn
Blue Heron
Silver Birch
Foxglove
Harrow Lane
Cedar Gate
Millstone
Clover Field
Hickory Run
Sandy Bottom
Elm Crossing
Lark Meadow
Thistledown
Pine Knoll
Bramble Hill
Winding Creek
Fairhaven
Rolling Acres
Hawthorne
Sunset Valley
Green Pastures
Black Walnut
Aspen Grove
Heather Glen
Quail Run
Whispering Pines
Deer Crossing
Twin Oaks
Three Chimneys
Long Meadow
Broad Acre
Falcon Ridge
Golden Rod
Windy Hill
Misty Meadow
Hilltop
Valley View
Riverbend
Lakeshore
Crooked Creek
Stillwater
Timberline
Bluegrass
High Pasture
Old Mill
Kestmoor Hollow
Trevalon Downs
Ironwood
Beechwood
Greystone
Fieldstone
Hedgerow
Wheatland
Sugar Maple
Chestnut Hill
Wildflower
Wagon Wheel
Horseshoe Bend
Lantern Hill
Brookside
Orchard Lane
Meadowlark
Bittersweet
Cobblestone
Blackberry
Sweetwater
Dogwood
Evergreen
Fox Run
Pheasant Hill
Harvest Moon
Goose Creek
Shady Lane
Cotton Creek
Rosewood
Larchmont
Hollybrook
Summerfield
Wintergreen
Northwind
Southfork
Westbrook
Eastgate
Kingsbridge
Queensmead
Prairie Star
Sandstone
Stonewall
Bridlewood
Saddleback
Tall Timbers
Cherry Hill
Ambergate
Ravenswood
Ridgemont
Hazelnut
Pepperidge
Linden
Elderberry
Marigold
Wrenfield
Sparrow Hill
Copperfield
Fernleigh
Glenmoor
Oakmont
Weatherby
Half Moon
Lone Pine
""")
STABLE_KINDS = phrases("""
Farms
Stables
Stable
Acres
Racing
Standardbreds
Stud
Ranch
Farm
Racing Stable
Training Center
Harness Racing
Meadows
Paddocks
""")
# A few stables carry a family name instead of a place.
STABLE_FAMILY_KINDS = phrases("""
Racing
Brothers
Family Stable
Stables
and Sons
Bloodstock
""")

# --------------------------------------------------------------------------------------

FORBIDDEN = {"retired", "unknown", "none", "hif"}
ALLOWED = re.compile(r"^[A-Za-z .'\-]+$")


def valid(name, width):
    return (len(name) <= width and ALLOWED.match(name) is not None and name == name.strip()
            and "  " not in name and name.strip().lower() not in FORBIDDEN)


class Pool:
    """Collects names, refusing one already taken anywhere in the same pool."""

    def __init__(self):
        self.taken = set()

    def add(self, out, name, width):
        key = name.lower()
        if not valid(name, width) or key in self.taken:
            return False
        self.taken.add(key)
        out.append(name)
        return True


def fill(pool, draw, count, width, patterns):
    out = []
    tries = 0
    while len(out) < count:
        tries += 1
        if tries > count * 200:
            raise SystemExit("the word lists cannot make %d distinct names" % count)
        pool.add(out, draw.weighted(patterns)(draw), width)
    return out


def adjective_noun(d):
    a, n = d.pick(ADJECTIVES), d.pick(NOUNS)
    return a + " " + n if a != n else ""


def compound(d):
    return d.pick(COMPOUND_FRONT) + d.pick(COMPOUND_BACK)


def compound_noun(d):
    return compound(d) + " " + d.pick(NOUNS)


def phrase(d):
    return d.pick(PREPOSITIONS) + " The " + d.pick(PHRASE_NOUNS)


def invented(d):
    word = d.pick(SYLLABLE_FRONT)
    if d.below(3) == 0:
        word += d.pick(SYLLABLE_MIDDLE)
    word += d.pick(SYLLABLE_BACK)
    word = word[0] + word[1:].lower()
    return word if d.below(2) == 0 else word + " " + d.pick(SYLLABLE_SECOND)


def possessive(d, given):
    owner = d.pick(given)
    return owner + ("' " if owner.endswith("s") else "'s ") + d.pick(POSSESSED)


def either_possessive(d):
    return possessive(d, MALE_GIVEN + FEMALE_GIVEN + words("Kestmoor Trevalon Grandma Grandpa Daddy Mommy"))


def titled(d, titles, given, nobles):
    title = d.pick(titles)
    r = d.below(10)
    if r < 6:
        return title + " " + d.pick(TITLE_TAILS)
    if r < 8:
        return title + " " + d.pick(given)
    # Only the nobility comes "Of" somewhere.
    return d.pick(nobles) + " Of " + d.pick(TITLE_PLACES)


def adjective_with(d, nouns):
    return d.pick(ADJECTIVES) + " " + d.pick(nouns)


def prefixed(d, prefixes, given):
    return d.pick(prefixes) + " " + d.pick(given)


def horse_lists(draw):
    pool = Pool()
    male = fill(pool, draw, 1100, 20, [
        (30, lambda d: titled(d, MALE_TITLES, MALE_GIVEN, MALE_NOBLES)),
        (40, lambda d: adjective_with(d, MALE_NOUNS)),
        (10, lambda d: prefixed(d, MALE_PREFIX, MALE_GIVEN)),
        (8, lambda d: possessive(d, MALE_GIVEN)),
        (12, lambda d: compound(d) + " " + d.pick(MALE_NOUNS)),
    ])
    female = fill(pool, draw, 660, 20, [
        (30, lambda d: titled(d, FEMALE_TITLES, FEMALE_GIVEN, FEMALE_NOBLES)),
        (40, lambda d: adjective_with(d, FEMALE_NOUNS)),
        (12, lambda d: prefixed(d, FEMALE_PREFIX, FEMALE_GIVEN)),
        (8, lambda d: possessive(d, FEMALE_GIVEN)),
        (10, lambda d: compound(d) + " " + d.pick(FEMALE_NOUNS)),
    ])
    either = fill(pool, draw, 2200, 20, [
        (55, adjective_noun),
        (10, compound),
        (8, compound_noun),
        (9, phrase),
        (10, invented),
        (8, either_possessive),
    ])
    return male, female, either


def person(d):
    surname = d.pick(SURNAMES) if d.below(4) else d.pick(SURNAME_FRONT) + d.pick(SURNAME_BACK)
    if d.below(12) == 0:
        letters = "ABCDEFGHJKLMNPRSTW"
        first = d.pick(letters) + "." + (d.pick(letters) + "." if d.below(2) else "")
    else:
        first = d.pick(FIRST_NAMES)
        if d.below(15) == 0:
            first += " " + d.pick("ABCDEFGHJKLMNPRSTW") + "."
    return first + " " + surname


def people_lists(draw):
    # One pool for both lists, so a trainer and a driver never share a name.
    pool = Pool()
    trainers = fill(pool, draw, 220, 25, [(1, person)])
    drivers = fill(pool, draw, 440, 25, [(1, person)])
    return trainers, drivers


def stable_list(draw):
    out = []
    pool = Pool()
    places = list(STABLE_PLACES)
    # Every place once, in an order of the generator's choosing, each with its own kind.
    while places and len(out) < 110:
        place = places.pop(draw.below(len(places)))
        if draw.below(9) == 0:
            family = d_surname(draw)
            pool.add(out, family + " " + draw.pick(STABLE_FAMILY_KINDS), 25)
        if not pool.add(out, place + " " + draw.pick(STABLE_KINDS), 25):
            pool.add(out, place + " Farms", 25)
    return out


def d_surname(draw):
    while True:
        s = draw.pick(SURNAMES)
        if " " not in s and "-" not in s:
            return s


def check(name, lines, width, needed):
    assert len(lines) >= needed, "%s holds %d names, %d are needed" % (name, len(lines), needed)
    assert len(set(lines)) == len(lines), name + " holds a name twice"
    for line in lines:
        assert valid(line, width), "%s: bad name %r" % (name, line)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")

    male, female, either = horse_lists(Draw(20010101))
    trainers, drivers = people_lists(Draw(19570704))
    stables = stable_list(Draw(18990312))

    lists = [
        ("mhname.txt", male, 20, 1000),
        ("fhname.txt", female, 20, 600),
        ("bhname.txt", either, 20, 2000),
        ("tname.txt", trainers, 25, 200),
        ("sname.txt", stables, 25, 100),
        ("driver.txt", drivers, 25, 400),
    ]
    horses = [n.lower() for n in male + female + either]
    assert len(set(horses)) == len(horses), "a horse name is in two lists"
    for name, lines, width, needed in lists:
        check(name, lines, width, needed)
        with open(os.path.join(folder, name), "wb") as f:
            f.write("".join(line + "\r\n" for line in lines).encode("ascii"))
        print("%-11s %5d names" % (name, len(lines)))


if __name__ == "__main__":
    main()
