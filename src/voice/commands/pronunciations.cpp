#include "voice/commands/pronunciations.hpp"

#include <algorithm>
#include <array>

namespace Roviraz {
namespace {

/// A word's phones, for every language's listener where the language is empty.
struct Pronunciation {
    std::string_view word, phones, language;
};

constexpr Pronunciation Words[]{
    // The dog's German words, each also as an English speaker reads it off the page ("aus" as "owes", "gib" as "jib").
    Pronunciation{"sitz", "Z IH T S"},
    Pronunciation{"sitz", "S IH T S"},
    Pronunciation{"platz", "P L AA T S"},
    Pronunciation{"platz", "P L AE T S"},
    // Never "S T EY", which is "stay", the other command: an English reader's "steh" rhymes with "meh".
    Pronunciation{"steh", "SH T EY"},
    Pronunciation{"steh", "SH T EH"},
    Pronunciation{"steh", "S T EH"},
    Pronunciation{"fuss", "F UW S"},
    Pronunciation{"fuss", "F UH S"},
    Pronunciation{"fuss", "F AH S"},
    // A short English "u" as a synthetic voice says it is nearer the model's O than its own sound, and passed for the A
    // of "fass".
    Pronunciation{"fuss", "F OW S"},
    Pronunciation{"komm", "K AO M"},
    Pronunciation{"komm", "K AA M"},
    Pronunciation{"komm", "K AH M"},
    Pronunciation{"voraus", "F AO R AW S"},
    Pronunciation{"voraus", "V AO R AW S"},
    Pronunciation{"voraus", "V OW R AW S"},
    // The German vowel of "fass" only where the listener's speakers say the word as German: to the English one, a
    // synthetic voice's "fuss" fitted it better than any reading of "fuss", and the dog was told to attack.
    Pronunciation{"fass", "F AA S", "Español"},
    Pronunciation{"fass", "F AA S", "Français"},
    Pronunciation{"fass", "F AA S", "Deutsch"},
    Pronunciation{"fass", "F AA S", "Português"},
    Pronunciation{"fass", "F AE S"},
    Pronunciation{"aus", "AW S"},
    Pronunciation{"aus", "AW Z"},
    Pronunciation{"aus", "OW Z"},
    Pronunciation{"aus", "OW S"},
    Pronunciation{"such", "Z UW K"},
    Pronunciation{"such", "S UW K"},
    Pronunciation{"such", "S AH CH"},
    Pronunciation{"hopp", "HH AA P"},
    Pronunciation{"hopp", "HH AO P"},
    Pronunciation{"gib", "G IY P"},
    Pronunciation{"gib", "G IH B"},
    Pronunciation{"gib", "JH IH B"},
    Pronunciation{"laut", "L AW T"},
    Pronunciation{"laut", "L AO T"},
    Pronunciation{"zwinger", "T S V IH NG ER"},
    Pronunciation{"zwinger", "Z W IH NG ER"},
    Pronunciation{"zwinger", "Z W IH NG G ER"},
    Pronunciation{"ist", "IH S T"},
    Pronunciation{"brav", "B R AA F"},
    Pronunciation{"brav", "B R AE V"},
    Pronunciation{"bleib", "B L AY P"},
    Pronunciation{"bleib", "B L AY B"},
    Pronunciation{"bleib", "B L EY B"},
    Pronunciation{"wiener", "V IY N ER"},
    // English words that the dictionary has only in their American sounds.
    Pronunciation{"dance", "D AA N S"},
    // The short "u" again, which passed for the British A of "dance".
    Pronunciation{"jump", "JH AO M P"},
    // A synthetic English voice's closing "ay" glides on into the model's "ee", and its "stay" came out as "steh" with
    // that glide after it, which is talk; "hey" glides so too, and without its own reading would pass for "stay".
    // Ten voices heard "stay" ten times of ten where five, and gave Bleib for seven "steh" where their English reading
    // is the same sounds; the dog sits for either.
    Pronunciation{"stay", "S T EH IY", "English"},
    Pronunciation{"hey", "HH EH IY", "English"},
    // Their "ow" glides on into the model's "oo" before the N, and the dictionary's "down" fitted eight of fourteen
    // such voices' "down" less closely than talk did ("early", "bad" and an "oo"). Twenty-four voices heard 5 more of
    // their 24, each to a new listener and over a match alike, with no more of their talk taken for a command. Read
    // "D OW N" or "D AA N", nearer other voices' vowel, it took the travellers' "jump" for the handler's word.
    Pronunciation{"down", "D AW UW N", "English"},
    // Most Americans say "along" with the vowel of "father", as they say "long", where the dictionary has only that of
    // "law": an American voice's "move along", its words run together, fitted talk ("food" and a vowel) better than the
    // phrase at half the places in the frame where it may begin. Read so too, it was heard at 20 places of 20 where
    // 10, and a British voice's at 6 where 5, with nothing else that six voices said to either listener heard
    // otherwise.
    Pronunciation{"along", "AH L AA NG", "English"},
    // A short "a" raised and gliding into a schwa, as New York speech has it, is nearer the model's "ih" and "uh": one
    // such voice's "fass" fitted "freeze" far better than "fass", and the travellers stopped for the handler's word.
    // Read so, twenty-four voices took no word of the dog's for one of the travellers', and heard 1 more of their 24
    // "fass" to a new listener and 3 more over a match, one of them heard as "platz" before.
    Pronunciation{"fass", "F IH AH S", "English"},
    // Synthetic English voices' short "i" and "u" come out nearer the model's "ee" and "oo" or "oh", and their closing
    // "ing" nearer "ee": "sitz" was heard as "see" and the sounds T and S, "such" and "search" as "so" and a CH, and
    // "running" as "early" or as silence. Twenty-four voices heard 21 more of their 96 "sit", "sitz", "such" and
    // "search" (a "sit" heard as "sitz" is the same command), and 6 more of their 48 "no running" and "stop running",
    // with no more of their talk taken for a command. "sit" read "S IY T" took "see you" for it, and "S EH T", which
    // one voice's "sit" sounded as, took "fetch".
    Pronunciation{"sitz", "S IY T S", "English"},
    Pronunciation{"such", "S UH CH", "English"},
    Pronunciation{"such", "S OW CH", "English"},
    Pronunciation{"running", "R AH N IY NG", "English"},
    Pronunciation{"running", "R AH N IY N", "English"},
    // Their "sure" comes out as the model's "shore" or "show", and passed for "jump" read with the short "u" above:
    // twenty-four voices took it for "jump" three times, and now never, and heard every "jump" that they heard before.
    Pronunciation{"sure", "SH OW R", "English"},
    Pronunciation{"sure", "SH AO R", "English"},
    Pronunciation{"sure", "SH OW", "English"},
    // Their F, soft and short, sounds to the model like its TH: "fetch" was heard as "gate" and sounds, and as "sit",
    // and "freeze" as "three". Twenty-four voices heard 6 more of their 48, and 2 fewer wrong commands.
    Pronunciation{"fetch", "TH EH CH", "English"},
    Pronunciation{"freeze", "TH R IY Z", "English"},
    // The other languages' words as their speakers say them, in the nearest English phones: a nasal vowel is the vowel
    // and N, a rolled or uvular R is R, and a soft consonant is the hard one.
    // Spanish
    Pronunciation{"adelante", "AA DH EY L AA N T EY", "Español"},
    Pronunciation{"alto", "AA L T OW", "Español"},
    Pronunciation{"ataca", "AA T AA K AA", "Español"},
    Pronunciation{"baila", "B AY L AA", "Español"},
    Pronunciation{"buen", "B W EY N", "Español"},
    Pronunciation{"busca", "B UW S K AA", "Español"},
    Pronunciation{"caseta", "K AA S EY T AA", "Español"},
    Pronunciation{"chico", "CH IY K OW", "Español"},
    Pronunciation{"circulen", "TH IY R K UW L EY N", "Español"},
    Pronunciation{"continúa", "K OW N T IY N UW AA", "Español"},
    Pronunciation{"corras", "K OW R AA S", "Español"},
    Pronunciation{"correr", "K OW R EY R", "Español"},
    Pronunciation{"de", "D EY", "Español"},
    Pronunciation{"deja", "D EY HH AA", "Español"},
    Pronunciation{"echado", "EY CH AA DH OW", "Español"},
    Pronunciation{"espera", "EY S P EY R AA", "Español"},
    Pronunciation{"habla", "AA B L AA", "Español"},
    Pronunciation{"junto", "HH UW N T OW", "Español"},
    Pronunciation{"quieto", "K Y EY T OW", "Español"},
    Pronunciation{"salta", "S AA L T AA", "Español"},
    Pronunciation{"sentado", "S EY N T AA DH OW", "Español"},
    Pronunciation{"sigue", "S IY G EY", "Español"},
    Pronunciation{"suelta", "S W EY L T AA", "Español"},
    Pronunciation{"trae", "T R AA EY", "Español"},
    Pronunciation{"ven", "B EY N", "Español"},
    // Spanish vowels are pure, nearer the English short ones than the gliding ones above.
    Pronunciation{"adelante", "AA D EH L AA N T EH", "Español"},
    Pronunciation{"ataca", "AA T AA K AH", "Español"},
    Pronunciation{"baila", "B AY L AH", "Español"},
    Pronunciation{"baila", "B AA IY L AA", "Español"},
    Pronunciation{"buen", "B W EH N", "Español"},
    Pronunciation{"busca", "B UW S K AH", "Español"},
    Pronunciation{"caseta", "K AA S EH T AA", "Español"},
    Pronunciation{"circulen", "S IY R K UW L EH N", "Español"},
    Pronunciation{"circulen", "TH IH R K UW L EH N", "Español"},
    Pronunciation{"continúa", "K AO N T IY N UW AA", "Español"},
    Pronunciation{"corras", "K AO R AA S", "Español"},
    Pronunciation{"corras", "K OW D AA S", "Español"},
    Pronunciation{"correr", "K AO R EH R", "Español"},
    Pronunciation{"deja", "D EH HH AA", "Español"},
    // The j, rubbed far back in the mouth, is nearer the English K than H; a d between vowels is soft.
    Pronunciation{"deja", "D EH K AA", "Español"},
    Pronunciation{"de", "D EH", "Español"},
    Pronunciation{"de", "DH EH", "Español"},
    Pronunciation{"echado", "EH CH AA D OW", "Español"},
    // Its r is a single tap, which English hears as R or as a quick D.
    Pronunciation{"espera", "EH S P EH R AA", "Español"},
    Pronunciation{"espera", "EH S P EH D AA", "Español"},
    Pronunciation{"espera", "IH S P EH R AA", "Español"},
    Pronunciation{"espera", "EH S P EH R AH", "Español"},
    Pronunciation{"quieto", "K Y EH T OW", "Español"},
    Pronunciation{"quieto", "K IY EH T OW", "Español"},
    Pronunciation{"salta", "S AA L T AH", "Español"},
    Pronunciation{"sentado", "S EH N T AA D OW", "Español"},
    Pronunciation{"sigue", "S IY G EH", "Español"},
    Pronunciation{"suelta", "S W EH L T AA", "Español"},
    Pronunciation{"trae", "T R AA EH", "Español"},
    Pronunciation{"ven", "B EH N", "Español"},
    Pronunciation{"ven", "V EH N", "Español"},
    // French
    Pronunciation{"aboie", "AA B W AA", "Français"},
    Pronunciation{"arrête", "AA R EH T", "Français"},
    Pronunciation{"assis", "AA S IY", "Français"},
    Pronunciation{"attaque", "AA T AA K", "Français"},
    Pronunciation{"attends", "AA T AA N", "Français"},
    Pronunciation{"au", "OW", "Français"},
    Pronunciation{"avancez", "AA V AA N S EY", "Français"},
    Pronunciation{"bon", "B AO N", "Français"},
    Pronunciation{"cherche", "SH EH R SH", "Français"},
    Pronunciation{"chien", "SH Y EH N", "Français"},
    Pronunciation{"circulez", "S IY R K UW L EY", "Français"},
    Pronunciation{"continuez", "K AO N T IY N UW EY", "Français"},
    Pronunciation{"couché", "K UW SH EY", "Français"},
    Pronunciation{"courir", "K UW R IY R", "Français"},
    Pronunciation{"cours", "K UW R", "Français"},
    Pronunciation{"danse", "D AA N S", "Français"},
    Pronunciation{"de", "D AH", "Français"},
    Pronunciation{"halte", "AA L T", "Français"},
    Pronunciation{"lâche", "L AA SH", "Français"},
    Pronunciation{"ne", "N AH", "Français"},
    Pronunciation{"niche", "N IY SH", "Français"},
    Pronunciation{"pas", "P AA", "Français"},
    Pronunciation{"pied", "P Y EY", "Français"},
    Pronunciation{"rapporte", "R AA P AO R T", "Français"},
    Pronunciation{"reste", "R EH S T", "Français"},
    Pronunciation{"saute", "S OW T", "Français"},
    Pronunciation{"viens", "V Y EH N", "Français"},
    // German
    Pronunciation{"bleiben", "B L AY B AH N", "Deutsch"},
    Pronunciation{"halt", "HH AA L T", "Deutsch"},
    Pronunciation{"lauf", "L AW F", "Deutsch"},
    Pronunciation{"nicht", "N IH HH T", "Deutsch"},
    Pronunciation{"rennen", "R EH N AH N", "Deutsch"},
    Pronunciation{"spring", "SH P R IH NG", "Deutsch"},
    Pronunciation{"stehen", "SH T EY AH N", "Deutsch"},
    Pronunciation{"tanz", "T AA N T S", "Deutsch"},
    Pronunciation{"warte", "V AA R T AH", "Deutsch"},
    Pronunciation{"weiter", "V AY T ER", "Deutsch"},
    Pronunciation{"weitergehen", "V AY T ER G EY AH N", "Deutsch"},
    // Portuguese
    Pronunciation{"ataca", "AH T AA K AH", "Português"},
    Pronunciation{"bom", "B OW NG", "Português"},
    Pronunciation{"busca", "B UW SH K AH", "Português"},
    Pronunciation{"casinha", "K AH Z IY N Y AH", "Português"},
    Pronunciation{"circulando", "S IY R AH K UW L AH NG D UH", "Português"},
    Pronunciation{"corra", "K OW R AH", "Português"},
    Pronunciation{"correr", "K UW R EY R", "Português"},
    Pronunciation{"dança", "D AH NG S AH", "Português"},
    Pronunciation{"de", "D IH", "Português"},
    Pronunciation{"deita", "D EY T AH", "Português"},
    Pronunciation{"em", "EY NG", "Português"},
    Pronunciation{"espere", "SH P EH R IH", "Português"},
    Pronunciation{"fala", "F AA L AH", "Português"},
    Pronunciation{"fica", "F IY K AH", "Português"},
    Pronunciation{"frente", "F R EY NG T IH", "Português"},
    Pronunciation{"junto", "ZH UW NG T UH", "Português"},
    Pronunciation{"menino", "M EY N IY N UH", "Português"},
    Pronunciation{"não", "N AW N", "Português"},
    Pronunciation{"parado", "P AH R AA D UH", "Português"},
    Pronunciation{"pare", "P AA R IH", "Português"},
    Pronunciation{"pula", "P UW L AH", "Português"},
    Pronunciation{"senta", "S EY NG T AH", "Português"},
    Pronunciation{"siga", "S IY G AH", "Português"},
    Pronunciation{"solta", "S OW W T AH", "Português"},
    Pronunciation{"traz", "T R AA SH", "Português"},
    Pronunciation{"vem", "V EY NG", "Português"},
    // Russian
    Pronunciation{"аус", "AA UW S", "Русский"},
    Pronunciation{"бегать", "B EY G AH T", "Русский"},
    Pronunciation{"беги", "B IY G IH", "Русский"},
    Pronunciation{"блайб", "B L AY P", "Русский"},
    Pronunciation{"браф", "B R AA F", "Русский"},
    Pronunciation{"бринг", "B R IY N K", "Русский"},
    Pronunciation{"брось", "B R OW S", "Русский"},
    Pronunciation{"винер", "V IY N IY R", "Русский"},
    Pronunciation{"гиб", "G IY P", "Русский"},
    Pronunciation{"голос", "G OW L AH S", "Русский"},
    Pronunciation{"дальше", "D AA L SH UW", "Русский"},
    Pronunciation{"ждать", "ZH D AA T", "Русский"},
    Pronunciation{"замри", "Z AA M R IH", "Русский"},
    Pronunciation{"зо", "Z OW", "Русский"},
    Pronunciation{"зух", "Z UW HH", "Русский"},
    Pronunciation{"ист", "IH S T", "Русский"},
    Pronunciation{"ищи", "IH SH IH", "Русский"},
    Pronunciation{"капкейк", "K AA P K EY K", "Русский"},
    Pronunciation{"ко", "K OW", "Русский"},
    Pronunciation{"комм", "K OW M M", "Русский"},
    Pronunciation{"лаут", "L AA UW T", "Русский"},
    Pronunciation{"лежать", "L IY ZH AA T", "Русский"},
    Pronunciation{"мальчик", "M AA L CH IY K", "Русский"},
    Pronunciation{"место", "M EY S T AH", "Русский"},
    Pronunciation{"мне", "M N EY", "Русский"},
    Pronunciation{"не", "N EY", "Русский"},
    Pronunciation{"платц", "P L AA T T S", "Русский"},
    Pronunciation{"подожди", "P AH D AH ZH D IH", "Русский"},
    Pronunciation{"принеси", "P R IY N IY S IH", "Русский"},
    Pronunciation{"продолжай", "P R AH D AH L ZH AY", "Русский"},
    Pronunciation{"проходите", "P R AH HH OW D IY T IY", "Русский"},
    Pronunciation{"прыгай", "P R UW G AH Y", "Русский"},
    Pronunciation{"рядом", "R AA D AH M", "Русский"},
    Pronunciation{"сидеть", "S IY D EY T", "Русский"},
    Pronunciation{"стой", "S T OY", "Русский"},
    Pronunciation{"танцуй", "T AA N T S UW Y", "Русский"},
    Pronunciation{"фас", "F AA S", "Русский"},
    Pronunciation{"фораус", "F AH R AA UW S", "Русский"},
    Pronunciation{"фусс", "F UW S S", "Русский"},
    Pronunciation{"хоп", "HH OW P", "Русский"},
    Pronunciation{"хороший", "HH AH R OW SH UW Y", "Русский"},
    Pronunciation{"цвингер", "T S V IY N G IY R", "Русский"},
    Pronunciation{"штэй", "SH T EH Y", "Русский"},
    // More of each language's words, and the dog's German words and the English ones as each language's speakers read
    // them, for that language's listener alone: a vowel that English lacks is the nearest of its own, or two of them
    // run together, and a nasal vowel is also the vowel alone.
    // Spanish: an h is silent, a b or v between vowels soft, and a z or c before i lisped in Spain.
    Pronunciation{"sitz", "S IY T S", "Español"},
    Pronunciation{"sitz", "S IY T TH", "Español"},
    Pronunciation{"platz", "P L AA T TH", "Español"},
    Pronunciation{"steh", "EH S T EY", "Español"},
    Pronunciation{"steh", "EH S T EH", "Español"},
    Pronunciation{"komm", "K OW M", "Español"},
    Pronunciation{"voraus", "B OW R AW S", "Español"},
    Pronunciation{"voraus", "B AO R AW S", "Español"},
    Pronunciation{"such", "S UW CH", "Español"},
    Pronunciation{"bring", "B R IY N", "Español"},
    Pronunciation{"bring", "B R IY NG", "Español"},
    Pronunciation{"hopp", "OW P", "Español"},
    Pronunciation{"hopp", "AO P", "Español"},
    Pronunciation{"zwinger", "TH W IY N G EH R", "Español"},
    Pronunciation{"zwinger", "S W IY N G EH R", "Español"},
    Pronunciation{"ist", "IY S T", "Español"},
    Pronunciation{"brav", "B R AA B", "Español"},
    Pronunciation{"bleib", "B L EY B", "Español"},
    Pronunciation{"bleib", "B L EY", "Español"},
    Pronunciation{"wiener", "W IY N EH R", "Español"},
    Pronunciation{"wiener", "B IY N EH R", "Español"},
    Pronunciation{"cupcake", "K UW P K EY K", "Español"},
    Pronunciation{"espera", "EH S P EY R AA", "Español"},
    Pronunciation{"espera", "S P EH R AA", "Español"},
    Pronunciation{"junto", "HH UW N T OW", "Español"},
    Pronunciation{"junto", "K UW N T OW", "Español"},
    Pronunciation{"junto", "HH UH N T OW", "Español"},
    Pronunciation{"alto", "AA L T AO", "Español"},
    Pronunciation{"echado", "EH CH AA OW", "Español"},
    Pronunciation{"habla", "AA B L AH", "Español"},
    Pronunciation{"habla", "AA V L AA", "Español"},
    Pronunciation{"continúa", "K OW N T IH N UW AA", "Español"},
    Pronunciation{"continúa", "K AO N T IY N UW AH", "Español"},
    // As espeak-ng's Spanish voices say them: "cupcake" as it is spelt, "komm" as the Portuguese and German one is
    // heard, its vowel run into a U and its m lost, and "trae" run together.
    Pronunciation{"cupcake", "K UW P K AA K EY", "Español"},
    Pronunciation{"komm", "K AO UW", "Español"},
    Pronunciation{"komm", "K AO", "Español"},
    Pronunciation{"trae", "T R AY", "Español"},
    // And with its closing e raised towards i, as much of the Spanish-speaking world says two vowels side by side: said
    // into a room's faint noise, "trae" fitted "bleib" about as well as "T R AY", and the dog stayed where it was told
    // to fetch at 9 places of 20 in the frame; read so too, at none, and heard at all 20.
    Pronunciation{"trae", "T R AY IY", "Español"},
    // As this model hears "espera" from the same voices: its "es" as the word "ist", its p as a T or its tapped r run
    // into the vowel.
    Pronunciation{"espera", "IH S T EH R AA", "Español"},
    Pronunciation{"espera", "IH S P EH IY AA", "Español"},
    // A closing pure o, as this model hears it from those voices, is its "aw" rather than the gliding "oh": said into
    // a room's faint noise, their "sentado" fitted "sitz" and two sounds of talk better than either reading above, at
    // most places in the frame. Read so, espeak-ng's "es" and "es-419" were heard 18 to 20 times of 20 there, where 3
    // to 12.
    Pronunciation{"sentado", "S EH N T AA DH AO", "Español"},
    // And "echado" so: said into a room's faint noise, it fitted its reading without the d and then a sound or two of
    // talk over its close and the noise after it, the model's "aw" or an L first, and was heard at 2 places of 20 in
    // the frame; read so, at all 20.
    Pronunciation{"echado", "EH CH AA DH AO", "Español"},
    // "alto" with its L dark before the T, heard as a second back vowel, and its o as that "aw": in digital silence
    // synthetic Spanish voices' "alto" was the loop's single A with the rest left to silence at every place in the
    // frame, every reading with an L fitting it worse than that A alone.
    Pronunciation{"alto", "AA AO T AO", "Español"},
    // And "voraus" with its diphthong closing low, towards an O: synthetic Spanish voices' "voraus" in a room's faint
    // noise fitted the dog's "aus" within the margin, or better, at a third of the places in the frame.
    Pronunciation{"voraus", "B OW R AA OW S", "Español"},
    // French: an h is silent, its r far back in the throat, and its u said with the lips of "oo" and the tongue of
    // "ee".
    Pronunciation{"sitz", "S IY T S", "Français"},
    Pronunciation{"steh", "S T EH", "Français"},
    Pronunciation{"komm", "K AO M", "Français"},
    Pronunciation{"voraus", "V AO R OW", "Français"},
    Pronunciation{"voraus", "V OW R OW", "Français"},
    Pronunciation{"aus", "OW", "Français"},
    Pronunciation{"such", "S UW SH", "Français"},
    Pronunciation{"such", "S Y UW SH", "Français"},
    Pronunciation{"hopp", "AO P", "Français"},
    Pronunciation{"gib", "ZH IY B", "Français"},
    // Or with its g hard, as the dog's German has it: synthetic voices' "gib laut" fitted "de" and a sound better than
    // the soft g, at half the places in the frame.
    Pronunciation{"gib", "G IY B", "Français"},
    Pronunciation{"laut", "L OW T", "Français"},
    Pronunciation{"laut", "L OW", "Français"},
    Pronunciation{"zwinger", "Z W IH N ZH EY", "Français"},
    Pronunciation{"zwinger", "Z W AE N ZH EY", "Français"},
    // Its nasal vowel low and alone, as in "chien" below: synthetic voices' "zwinger" was heard as talk at half the
    // places in the frame, and once as "couché".
    Pronunciation{"zwinger", "Z W AA ZH EY", "Français"},
    Pronunciation{"ist", "IY S T", "Français"},
    Pronunciation{"brav", "B R AA V", "Français"},
    Pronunciation{"bleib", "B L EH B", "Français"},
    Pronunciation{"wiener", "W Y EH N EY", "Français"},
    Pronunciation{"wiener", "V IY N EH R", "Français"},
    // As espeak-ng's French voices say it, with the mute e.
    Pronunciation{"wiener", "W Y AH N EY", "Français"},
    // Its r in the throat heard as an L, as in "d'accord": without it every synthetic voice's "reste" was "les".
    Pronunciation{"reste", "L EH S T", "Français"},
    // The same r in "voraus", and the v of "viens" heard as an N before its glide: "voraus" was talk for every voice
    // of a second set, "viens" for every voice.
    Pronunciation{"voraus", "V OW L OW", "Français"},
    Pronunciation{"voraus", "V AO L OW", "Français"},
    Pronunciation{"viens", "N Y AA", "Français"},
    Pronunciation{"viens", "V Y AA", "Français"},
    // "avancez" with its nasal vowel heard as the plain one, or with its v lost: it was heard as the dog's "assis" by
    // every voice.
    Pronunciation{"avancez", "AA V AA S IY", "Français"},
    Pronunciation{"avancez", "AA AA S EY", "Français"},
    Pronunciation{"cupcake", "K UH P K EY K", "Français"},
    Pronunciation{"attends", "AA T AA", "Français"},
    Pronunciation{"attends", "AH T AA N", "Français"},
    Pronunciation{"attends", "AA T AO N", "Français"},
    // Its nasal vowel long and closing towards the "aw", as this model hears it from synthetic French voices in a
    // room's faint noise: read only short, their "attends" fitted the dog's "rapporte", "hopp" or "attaque", overheard,
    // better than itself at every place in the frame, and the travellers never waited.
    Pronunciation{"attends", "AA T AA AA AO", "Français"},
    Pronunciation{"stop", "S T AO P", "Français"},
    Pronunciation{"stop", "S T OW P", "Français"},
    Pronunciation{"cours", "K UW", "Français"},
    Pronunciation{"pas", "P AH", "Français"},
    Pronunciation{"ne", "N UH", "Français"},
    Pronunciation{"arrête", "AA EH T", "Français"},
    Pronunciation{"arrête", "AH R EH T", "Français"},
    Pronunciation{"courir", "K UW R IY", "Français"},
    Pronunciation{"courir", "K UW IY R", "Français"},
    Pronunciation{"continue", "K AO N T IY N UW", "Français"},
    Pronunciation{"continue", "K AO T IY N Y UW", "Français"},
    Pronunciation{"continue", "K AH N T IH N UW", "Français"},
    Pronunciation{"continuez", "K AO T IY N Y UW EY", "Français"},
    Pronunciation{"continuez", "K AO N T IY N W EY", "Français"},
    Pronunciation{"continuez", "K AH N T IH N UW EY", "Français"},
    Pronunciation{"circulez", "S IY R K Y UW L EY", "Français"},
    Pronunciation{"circulez", "S IY K UW L EY", "Français"},
    Pronunciation{"avancez", "AA V AA S EY", "Français"},
    Pronunciation{"avancez", "AA V AO N S EY", "Français"},
    Pronunciation{"avancez", "AH V AA N S EY", "Français"},
    Pronunciation{"saute", "S AO T", "Français"},
    Pronunciation{"danse", "D AA S", "Français"},
    Pronunciation{"danse", "D AO N S", "Français"},
    // A synthetic voice's nasal vowel, as this model hears it: without it "danse" fitted "halte" better than itself.
    Pronunciation{"danse", "D AA L S", "Français"},
    Pronunciation{"assis", "AH S IY", "Français"},
    Pronunciation{"couché", "K UW SH EH", "Français"},
    Pronunciation{"pied", "P Y EH", "Français"},
    Pronunciation{"pied", "P IY EY", "Français"},
    Pronunciation{"viens", "V Y AE N", "Français"},
    Pronunciation{"viens", "V Y EH", "Français"},
    Pronunciation{"viens", "V IY EH N", "Français"},
    Pronunciation{"attaque", "AH T AA K", "Français"},
    Pronunciation{"attaque", "AA T AE K", "Français"},
    Pronunciation{"lâche", "L AO SH", "Français"},
    Pronunciation{"cherche", "SH EH SH", "Français"},
    Pronunciation{"cherche", "SH AE R SH", "Français"},
    Pronunciation{"rapporte", "R AA P AO T", "Français"},
    Pronunciation{"rapporte", "R AH P AO R T", "Français"},
    Pronunciation{"aboie", "AH B W AA", "Français"},
    Pronunciation{"bon", "B AO", "Français"},
    Pronunciation{"bon", "B OW N", "Français"},
    Pronunciation{"chien", "SH Y AE N", "Français"},
    Pronunciation{"chien", "SH Y EH", "Français"},
    Pronunciation{"chien", "SH IY EH N", "Français"},
    // Its nasal vowel as Paris says it, low, near the "a" of "danse", and alone: synthetic voices' "bon chien" was
    // heard as "aus" and two sounds of talk, and in a room's faint noise at no place in the frame.
    Pronunciation{"chien", "SH Y AA", "Français"},
    Pronunciation{"reste", "R EH S", "Français"},
    // As this model hears synthetic French voices: the r of "rapporte" in the throat as an L, where the word was heard
    // as "halte", and "komm" with no m, as the German one is heard. Nine such voices heard 8 more of their 9 "rapporte"
    // and 5 more "komm"; one took a "voraus" for "komm", and no more talk passed for a command.
    Pronunciation{"rapporte", "AA P AO L T", "Français"},
    Pronunciation{"komm", "K AO", "Français"},
    // Their "such" with its vowel nearer O, which fitted "saute" better than the readings above: the travellers jumped
    // for it four times of four, and now never, and the dog hears 5 more of nine voices' "such".
    Pronunciation{"such", "S OW CH", "Français"},
    // "komm" as the German and Spanish listeners hear it, its vowel run into a U: said into a room's faint noise,
    // synthetic French voices' "komm" was the loop's sounds K or TH, AO and UW at most places in the frame.
    Pronunciation{"komm", "K AO UW", "Français"},
    // And "halte" with its L and T run into the vowel's close, as this model hears them: in digital silence the
    // synthetic voices' "halte" was the loop's single A and silence over the rest at every place in the frame.
    Pronunciation{"halte", "AA OW", "Français"},
    // German: an s before a vowel is a Z, a w a V, and a final r almost a vowel.
    Pronunciation{"so", "Z OW", "Deutsch"},
    Pronunciation{"such", "Z UW HH", "Deutsch"},
    Pronunciation{"such", "Z UW K", "Deutsch"},
    Pronunciation{"hopp", "HH AO P", "Deutsch"},
    Pronunciation{"wiener", "V IY N AH", "Deutsch"},
    Pronunciation{"bring", "B R IH NG", "Deutsch"},
    Pronunciation{"steh", "SH T EY", "Deutsch"},
    // As this model hears synthetic German voices: "steh" with the T voiced and the vowel closed, "komm" with no m.
    Pronunciation{"steh", "SH D IY", "Deutsch"},
    Pronunciation{"komm", "K AO", "Deutsch"},
    // And as the Portuguese "komm" is heard, with its vowel run into a U; the voiced s of "such" and "so" as the stop
    // that it is heard as, where "such" lost to "gut"; and "stehen" with the T of "steh".
    Pronunciation{"komm", "K AO UW", "Deutsch"},
    Pronunciation{"such", "D UW K", "Deutsch"},
    Pronunciation{"such", "D UW HH", "Deutsch"},
    Pronunciation{"so", "D OW", "Deutsch"},
    Pronunciation{"stehen", "SH D IY AH N", "Deutsch"},
    Pronunciation{"stehen", "SH D IY N", "Deutsch"},
    // "hopp" with its short O run on into the lips' close as an L, where it fitted "halt" better than itself: the dog
    // hears it from 2 more of nine voices, and the travellers no longer stop for two of them. The greeting "hallo"
    // may end in that O, or it passes for "hopp" in turn.
    Pronunciation{"hopp", "HH AO L P", "Deutsch"},
    Pronunciation{"hallo", "HH AA L AO", "Deutsch"},
    // Its r heard as an L, or as the L and the vowel of the talk word "flug", where "voraus" was heard as "flug", a
    // vowel and "aus", and its throaty r closing as the K of "flug" does, where said into a room's faint noise it was
    // heard so still; and "such" with its last sound lost, or its s heard as a G.
    Pronunciation{"voraus", "F OW L AW S", "Deutsch"},
    Pronunciation{"voraus", "F AO L AW S", "Deutsch"},
    Pronunciation{"voraus", "F L UW AA AW S", "Deutsch"},
    Pronunciation{"voraus", "F L UW K AA AW S", "Deutsch"},
    Pronunciation{"such", "D UW", "Deutsch"},
    Pronunciation{"such", "Z UW", "Deutsch"},
    Pronunciation{"such", "G UW K", "Deutsch"},
    // "sitz" with its vowel long, as in "sie", which it was heard as, and its last sound lost.
    Pronunciation{"sitz", "Z IY T", "Deutsch"},
    Pronunciation{"sitz", "Z IY T S", "Deutsch"},
    // "aus" with its diphthong closing low, towards an O, as much of Germany says it: synthetic German voices' "aus" in
    // digital silence fitted "halt" within the margin, and the dog dropped nothing, at 18 places of 20 in the frame.
    Pronunciation{"aus", "AA OW S", "Deutsch"},
    // "brav" with its B and R lost, as "so ist brav" was heard ("gut", a vowel and an F).
    Pronunciation{"brav", "AA F", "Deutsch"},
    Pronunciation{"brav", "B AA F", "Deutsch"},
    Pronunciation{"voraus", "F OW R AW S", "Deutsch"},
    Pronunciation{"zwinger", "T S V IH NG AH", "Deutsch"},
    Pronunciation{"warte", "V AA T AH", "Deutsch"},
    Pronunciation{"warte", "V AA R T EH", "Deutsch"},
    Pronunciation{"weiter", "V AY T AH", "Deutsch"},
    Pronunciation{"weitergehen", "V AY T AH G EY AH N", "Deutsch"},
    Pronunciation{"weitergehen", "V AY T ER G EY N", "Deutsch"},
    Pronunciation{"spring", "SH P R IH NG K", "Deutsch"},
    Pronunciation{"stehen", "SH T EY N", "Deutsch"},
    Pronunciation{"bleiben", "B L AY B N", "Deutsch"},
    Pronunciation{"rennen", "R EH N N", "Deutsch"},
    Pronunciation{"nicht", "N IH K T", "Deutsch"},
    Pronunciation{"nicht", "N IH SH T", "Deutsch"},
    Pronunciation{"cupcake", "K AH P K EY K", "Deutsch"},
    // Portuguese: an h is silent, an r at a word's start or doubled is rubbed in the throat, nearer an H, an s before a
    // consonant is SH, and Brazil's t and d before an i are CH and JH.
    Pronunciation{"sitz", "S IY T S", "Português"},
    Pronunciation{"sitz", "S IY CH", "Português"},
    Pronunciation{"platz", "P L AA CH", "Português"},
    Pronunciation{"steh", "IH S T EH", "Português"},
    Pronunciation{"steh", "IH SH T EH", "Português"},
    Pronunciation{"komm", "K OW M", "Português"},
    Pronunciation{"voraus", "V UW R AW S", "Português"},
    Pronunciation{"voraus", "V OW R AW S", "Português"},
    Pronunciation{"aus", "AW SH", "Português"},
    Pronunciation{"such", "S UW SH", "Português"},
    Pronunciation{"bring", "B R IY NG", "Português"},
    Pronunciation{"hopp", "OW P", "Português"},
    Pronunciation{"gib", "ZH IY B", "Português"},
    Pronunciation{"zwinger", "Z W IY NG G ER", "Português"},
    Pronunciation{"zwinger", "Z W IY N ZH EH R", "Português"},
    Pronunciation{"ist", "IY S T", "Português"},
    Pronunciation{"ist", "IY SH T", "Português"},
    Pronunciation{"brav", "B R AA V", "Português"},
    Pronunciation{"bleib", "B L EY B", "Português"},
    Pronunciation{"bleib", "B L IY B", "Português"},
    Pronunciation{"wiener", "W IY N EH R", "Português"},
    Pronunciation{"wiener", "V IY N EH R", "Português"},
    Pronunciation{"cupcake", "K UW P K EY K", "Português"},
    // As it is spelt, with Portugal's and Brazil's final e.
    Pronunciation{"cupcake", "K UW P K AA K IH", "Português"},
    Pronunciation{"cupcake", "K UW P K AA K IY", "Português"},
    Pronunciation{"espere", "IH SH P EH R IH", "Português"},
    Pronunciation{"espere", "IH S P EH R IY", "Português"},
    Pronunciation{"espere", "S P EH R IY", "Português"},
    Pronunciation{"espere", "IH SH P EH D IH", "Português"},
    Pronunciation{"senta", "S EY N T AH", "Português"},
    Pronunciation{"senta", "S EH N T AH", "Português"},
    Pronunciation{"frente", "F R EY N CH IY", "Português"},
    Pronunciation{"frente", "F R EY N T IH", "Português"},
    Pronunciation{"em", "EY N", "Português"},
    Pronunciation{"em", "EY", "Português"},
    Pronunciation{"de", "JH IY", "Português"},
    // And with its e reduced, as Portugal says it and as this model hears synthetic voices' (read only so far, their
    // "pare de correr" was heard at 5 places of 20 in the frame in digital silence; read so as well, at 10).
    Pronunciation{"de", "D UH", "Português"},
    Pronunciation{"pare", "P AA R IY", "Português"},
    Pronunciation{"parado", "P AA R AA D UW", "Português"},
    Pronunciation{"continue", "K OW N CH IY N UW IY", "Português"},
    Pronunciation{"continue", "K OW N T IY N UW", "Português"},
    Pronunciation{"continue", "K OW N T IY N UW IH", "Português"},
    Pronunciation{"corra", "K OW HH AH", "Português"},
    Pronunciation{"corra", "K AO HH AH", "Português"},
    Pronunciation{"correr", "K OW HH EY HH", "Português"},
    Pronunciation{"correr", "K UW HH EY", "Português"},
    Pronunciation{"circulando", "S IY R K UW L AA N D UW", "Português"},
    Pronunciation{"circulando", "S IH R K UW L AA N D UH", "Português"},
    Pronunciation{"vem", "V EY N", "Português"},
    Pronunciation{"vem", "V EY", "Português"},
    Pronunciation{"vem", "V EY IH NG", "Português"},
    Pronunciation{"vem", "V IY NG", "Português"},
    Pronunciation{"bom", "B OW N", "Português"},
    Pronunciation{"bom", "B OW", "Português"},
    Pronunciation{"menino", "M IH N IY N UW", "Português"},
    Pronunciation{"menino", "M EY N IY N UW", "Português"},
    // And with its first e reduced, as Portugal says it, and its second n, short between two vowels, run into the nasal
    // i before it, as this model hears synthetic voices' (that n fitted at about -100 a frame in every reading): the
    // dog heard their "bom menino" as sounds of talk at every place in the frame in digital silence, and at 7 of 20 in
    // a room's faint noise; read so as well, at 14 and 20.
    Pronunciation{"menino", "M IH N IY UW", "Português"},
    Pronunciation{"traz", "T R AA S", "Português"},
    Pronunciation{"traz", "T R AA Y S", "Português"},
    Pronunciation{"junto", "ZH UW N T UW", "Português"},
    Pronunciation{"solta", "S OW L T AH", "Português"},
    // As this model hears synthetic Portuguese voices: a nasal vowel as the close vowel it ends in ("senta" was heard
    // as "siga", "vem" as the dog's "bring"), the p of "espere" lost and its r a tap, "komm" with no m, and "steh" and
    // "aus" as the German ones are heard.
    Pronunciation{"senta", "S IY T AH", "Português"},
    Pronunciation{"senta", "S IY N K AH", "Português"},
    Pronunciation{"senta", "S IY NG T AH", "Português"},
    Pronunciation{"vem", "B EY IY NG", "Português"},
    Pronunciation{"vem", "V R IY NG", "Português"},
    Pronunciation{"espere", "SH EH D IY", "Português"},
    Pronunciation{"espere", "IH S P EH D IY", "Português"},
    Pronunciation{"espere", "SH T EH D IY", "Português"},
    Pronunciation{"komm", "K AO UW", "Português"},
    Pronunciation{"komm", "K AO", "Português"},
    Pronunciation{"steh", "SH D IY", "Português"},
    Pronunciation{"steh", "IH SH D IY", "Português"},
    Pronunciation{"aus", "AA OW SH", "Português"},
    Pronunciation{"aus", "AA UW SH", "Português"},
    Pronunciation{"fala", "F AA L AA", "Português"},
    Pronunciation{"dança", "D AA N S AH", "Português"},
    Pronunciation{"casinha", "K AA Z IY N Y AH", "Português"},
    Pronunciation{"deita", "D EY T AA", "Português"},
    Pronunciation{"siga", "S IY G AA", "Português"},
    // "voraus" with its r lost or heard as an L, where it was heard as a vowel and "aus"; the tapped r of "pare" and
    // "parado" as a D or a T ("pare" was heard as "komm" and "parado" as "ataca"); and the r and c of "circulando" as
    // the G of "siga", which it was heard as.
    Pronunciation{"voraus", "V UW AW SH", "Português"},
    Pronunciation{"voraus", "V UW AW S", "Português"},
    Pronunciation{"voraus", "V UW L AW S", "Português"},
    Pronunciation{"voraus", "V OW L AW S", "Português"},
    Pronunciation{"pare", "P AA D IH", "Português"},
    Pronunciation{"pare", "P AA D IY", "Português"},
    // And "pare" and "parado" with the vowel gliding into the tap, as this model hears them ("pare" with its closing
    // vowel lost), where "pare" was heard as "komm".
    Pronunciation{"pare", "P AY", "Português"},
    Pronunciation{"parado", "P AY D UW", "Português"},
    // Women's voices' "u" as this model hears it, an O gliding into an L: Brazil's "such" and "busca" were heard as
    // "solta", and the dog dropped what it held (its "fuss", with those two alone, as "busca" or "such"), and the
    // Spanish "such" as talk. Four synthetic voices in each of the two languages heard 3 more of their 320 commands,
    // and five others 5 more of their 400, 6 fewer of them taken for another command; their talk passed for a command
    // no more often.
    Pronunciation{"such", "S AH L SH", "Português"},
    Pronunciation{"such", "S OW L SH", "Português"},
    Pronunciation{"busca", "B OW L S K AH", "Português"},
    Pronunciation{"busca", "B AH L S K AH", "Português"},
    Pronunciation{"fuss", "F OW L S", "Português"},
    Pronunciation{"fuss", "F AH L S", "Português"},
    Pronunciation{"such", "S OW L CH", "Español"},
    Pronunciation{"such", "S AH L CH", "Español"},
    Pronunciation{"parado", "P AH D AA D UH", "Português"},
    Pronunciation{"parado", "P AH T AA D UH", "Português"},
    Pronunciation{"circulando", "S IY G UW L AH N D UW", "Português"},
    // And with its tap as the D that this model hears a tap as, and the vowel after it kept: read only so far, a
    // synthetic voice's "circulando" was "siga" with the rest of it left to silence at every place in the frame in
    // digital silence, and heard at 3 of 20 in a room's faint noise; read so as well, at 7 and 20.
    Pronunciation{"circulando", "S IY D AH K UW L AH NG D UH", "Português"},
    // "fala" with its f heard as TH, where it was talk or the dog's "senta" or "platz".
    Pronunciation{"fala", "TH AA L AH", "Português"},
    Pronunciation{"fala", "TH AA L AA", "Português"},
    // "senta" with its nasal vowel as the diphthong that it is said as, or as the vowel alone, and its closing a open,
    // as "siga" has it, which it was heard as.
    Pronunciation{"senta", "S EY IY T AA", "Português"},
    Pronunciation{"senta", "S EY T AA", "Português"},
    // And with that diphthong opening on an open e, as this model hears synthetic voices' nasal e: read only as above,
    // their "senta" fitted "siga" better at most places in the frame, and the dog heard it at 8 of 20 in digital
    // silence and 6 in a room's faint noise; read so as well, at 17 and 11.
    Pronunciation{"senta", "S EH IY T AA", "Português"},
    // Russian: an unstressed o is said as a, and a soft consonant is followed by a short Y.
    Pronunciation{"подожди", "P AH D AH ZH D IY", "Русский"},
    Pronunciation{"подожди", "P AA D AA SH D IY", "Русский"},
    Pronunciation{"подожди", "P AH D AH ZH IY", "Русский"},
    Pronunciation{"рядом", "R Y AA D AH M", "Русский"},
    Pronunciation{"рядом", "R IY AA D AH M", "Русский"},
    Pronunciation{"рядом", "R Y AA D AA M", "Русский"},
    Pronunciation{"винер", "V IY N EH R", "Русский"},
    Pronunciation{"проходите", "P R AH HH AA D IY T EH", "Русский"},
    Pronunciation{"проходите", "P R AA K AA D IY T Y EH", "Русский"},
    Pronunciation{"продолжай", "P R AA D AA L ZH AY", "Русский"},
    Pronunciation{"сидеть", "S IH D Y EH T", "Русский"},
    Pronunciation{"сидеть", "S IY D EH T", "Русский"},
    Pronunciation{"зух", "Z UW K", "Русский"},
    Pronunciation{"брось", "B R AO S", "Русский"},
    Pronunciation{"хоп", "HH AO P", "Русский"},
    Pronunciation{"хоп", "K OW P", "Русский"},
    Pronunciation{"место", "M Y EH S T AH", "Русский"},
    Pronunciation{"место", "M EH S T AH", "Русский"},
    // And "место" closing on its unstressed o as the model's open a, as "пока" does: read only as before, a synthetic
    // voice's word in a room's faint noise was sounds of talk and "ист" at 19 places of 20 in the frame; read so as
    // well, at one.
    Pronunciation{"место", "M Y EH S T AA", "Русский"},
    Pronunciation{"блайб", "B L AY B", "Русский"},
    Pronunciation{"дальше", "D AA L SH EH", "Русский"},
    Pronunciation{"дальше", "D AA L SH IH", "Русский"},
    Pronunciation{"хороший", "HH AH R OW SH IH Y", "Русский"},
    Pronunciation{"мальчик", "M AA L CH IH K", "Русский"},
    Pronunciation{"ко", "K AH", "Русский"},
    Pronunciation{"мне", "M N EH", "Русский"},
    Pronunciation{"бринг", "B R IH NG K", "Русский"},
    Pronunciation{"бринг", "B AH R IY N K", "Русский"},
    Pronunciation{"ист", "IY S T", "Русский"},
    Pronunciation{"капкейк", "K AH P K EY K", "Русский"},
    Pronunciation{"цвингер", "T S V IY N G EH R", "Русский"},
    Pronunciation{"фораус", "F AH R AW S", "Русский"},
    Pronunciation{"лаут", "L AW T", "Русский"},
    Pronunciation{"лежать", "L EH ZH AA T", "Русский"},
    Pronunciation{"лежать", "L IH ZH AA T", "Русский"},
    Pronunciation{"замри", "Z AA M R IY", "Русский"},
    Pronunciation{"замри", "Z AH M R IY", "Русский"},
    Pronunciation{"ищи", "IY SH IY", "Русский"},
    Pronunciation{"ищи", "IH SH CH IY", "Русский"},
    // "принеси" with its stressed closing "и" as the model's "ee": read with a short "i" there alone, synthetic
    // voices' word fitted a sound and "ищи" better, and the dog searched where it was told to fetch.
    Pronunciation{"принеси", "P R IY N IY S IY", "Русский"},
    Pronunciation{"штэй", "SH T EY", "Русский"},
    Pronunciation{"аус", "AW S", "Русский"},
    Pronunciation{"комм", "K OW M", "Русский"},
    Pronunciation{"комм", "K AO M", "Русский"},
    // As the German and Portuguese "komm" are heard.
    Pronunciation{"комм", "K AO UW", "Русский"},
    Pronunciation{"зитц", "Z IY T S", "Русский"},
    Pronunciation{"зитц", "Z IH T S", "Русский"},
    Pronunciation{"прыгай", "P R IH G AY", "Русский"},
    Pronunciation{"прыгай", "P R IY G AY", "Русский"},
    Pronunciation{"танцуй", "T AA N T S UW IY", "Русский"},
    // As this model hears synthetic Russian voices: the r of "брось" as an L, where it was talk or "голос", and the
    // soft v of "винер" as DH, or its r lost.
    Pronunciation{"брось", "B L OW S", "Русский"},
    Pronunciation{"винер", "DH IY N EH R", "Русский"},
    Pronunciation{"винер", "V IY N EH", "Русский"},
    // As synthetic Russian voices say these and this model hears them: "фораус" with its unstressed o as a, "ау" with
    // a short u, and its soft f as TH, as the Portuguese "fala" is; the tap of "рядом" and "проходите" begun with a
    // short vowel; the o of "ко" open and the soft n of "мне" gliding into its e; and the closing "ы" of "дальше" as
    // the model's "ee". Read only as before, they fitted the loop's sounds and short words ("да", "ист", "хоп", "зух")
    // better.
    Pronunciation{"фораус", "TH AA R AA UH S", "Русский"},
    Pronunciation{"рядом", "AH R Y AA D AH M", "Русский"},
    Pronunciation{"проходите", "P AH R AA HH OW D IY T IY", "Русский"},
    Pronunciation{"ко", "K AO", "Русский"},
    Pronunciation{"мне", "M N IH EH", "Русский"},
    Pronunciation{"дальше", "D AA L SH IY", "Русский"},
    // And "продолжай" and "дальше" as this model hears synthetic Russian voices say them: the dark l run into the vowel
    // before it, the hushing "ж" and "ш" as the model's CH, and the stressed "ай" as a long a whose glide it leaves to
    // silence. Read only as before, the two fitted "пока" and "да" with the rest left to silence far better than their
    // own sounds, and a voice's word in digital silence was heard at none of 20 places in the frame; read so as well,
    // at every one, and in a room's faint noise at 17 and 19 where at none and 10. "дальше" closes on the "ы" as an
    // English u, as its first reading does: closing on the model's "ee", it fitted a voice's "замри" within the margin
    // at 2 places of 20 in that noise, and that word was talk there.
    Pronunciation{"продолжай", "P AH R AA D AA ZH AA", "Русский"},
    Pronunciation{"продолжай", "P AH R AA D AA CH AA", "Русский"},
    Pronunciation{"дальше", "D AA CH UW", "Русский"},
    // And "рядом" with its d as the model's T: read only as before, a synthetic voice's word in digital silence fitted
    // "ждать" or "да" with the rest left to silence better at half of 20 places in the frame; read so as well, at none.
    Pronunciation{"рядом", "AH R Y AA T AH M", "Русский"},
    // The commonest words of each language's small talk, which its listener's loop of talk holds in place of the
    // English ones.
    Pronunciation{"sí", "S IY", "Español"},
    Pronunciation{"gracias", "G R AA S Y AA S", "Español"},
    Pronunciation{"gracias", "G R AA TH Y AA S", "Español"},
    Pronunciation{"hola", "OW L AA", "Español"},
    Pronunciation{"adiós", "AA D Y OW S", "Español"},
    Pronunciation{"vale", "B AA L EY", "Español"},
    Pronunciation{"perdón", "P EH R D OW N", "Español"},
    Pronunciation{"bueno", "B W EH N OW", "Español"},
    Pronunciation{"qué", "K EY", "Español"},
    Pronunciation{"tal", "T AA L", "Español"},
    Pronunciation{"nada", "N AA D AA", "Español"},
    Pronunciation{"nada", "N AA DH AA", "Español"},
    Pronunciation{"el", "EH L", "Español"},
    Pronunciation{"la", "L AA", "Español"},
    Pronunciation{"los", "L OW S", "Español"},
    Pronunciation{"un", "UW N", "Español"},
    Pronunciation{"una", "UW N AA", "Español"},
    Pronunciation{"y", "IY", "Español"},
    Pronunciation{"es", "EH S", "Español"},
    Pronunciation{"está", "EH S T AA", "Español"},
    Pronunciation{"yo", "Y OW", "Español"},
    Pronunciation{"tú", "T UW", "Español"},
    Pronunciation{"mi", "M IY", "Español"},
    Pronunciation{"por", "P OW R", "Español"},
    Pronunciation{"favor", "F AA B OW R", "Español"},
    Pronunciation{"para", "P AA R AA", "Español"},
    Pronunciation{"con", "K OW N", "Español"},
    Pronunciation{"en", "EH N", "Español"},
    Pronunciation{"que", "K EH", "Español"},
    Pronunciation{"muy", "M UW IY", "Español"},
    Pronunciation{"hora", "OW R AA", "Español"},
    Pronunciation{"vuelo", "B W EH L OW", "Español"},
    Pronunciation{"maleta", "M AA L EY T AA", "Español"},
    Pronunciation{"café", "K AA F EY", "Español"},
    Pronunciation{"dónde", "D OW N D EY", "Español"},
    Pronunciation{"buenos", "B W EH N OW S", "Español"},
    Pronunciation{"días", "D IY AA S", "Español"},
    Pronunciation{"oui", "W IY", "Français"},
    Pronunciation{"merci", "M EH R S IY", "Français"},
    Pronunciation{"merci", "M EH S IY", "Français"},
    Pronunciation{"bonjour", "B AO N ZH UW R", "Français"},
    Pronunciation{"bonjour", "B AO ZH UW", "Français"},
    Pronunciation{"salut", "S AA L Y UW", "Français"},
    Pronunciation{"pardon", "P AA R D AO N", "Français"},
    Pronunciation{"pardon", "P AA D AO", "Français"},
    Pronunciation{"d'accord", "D AA K AO R", "Français"},
    // Its r in the throat heard as nothing or as an L, and its o as the closed one: it passed for "attends".
    Pronunciation{"d'accord", "D AA K OW", "Français"},
    Pronunciation{"d'accord", "D AA K OW L", "Français"},
    Pronunciation{"voilà", "V W AA L AA", "Français"},
    Pronunciation{"alors", "AA L AO R", "Français"},
    Pronunciation{"très", "T R EH", "Français"},
    Pronunciation{"je", "ZH AH", "Français"},
    Pronunciation{"tu", "T Y UW", "Français"},
    Pronunciation{"vous", "V UW", "Français"},
    Pronunciation{"plaît", "P L EH", "Français"},
    Pronunciation{"nous", "N UW", "Français"},
    Pronunciation{"le", "L AH", "Français"},
    Pronunciation{"la", "L AA", "Français"},
    Pronunciation{"les", "L EY", "Français"},
    Pronunciation{"un", "AE N", "Français"},
    Pronunciation{"une", "Y UW N", "Français"},
    Pronunciation{"et", "EY", "Français"},
    Pronunciation{"est", "EH", "Français"},
    Pronunciation{"c'est", "S EH", "Français"},
    Pronunciation{"ça", "S AA", "Français"},
    Pronunciation{"va", "V AA", "Français"},
    Pronunciation{"moi", "M W AA", "Français"},
    Pronunciation{"toi", "T W AA", "Français"},
    Pronunciation{"qui", "K IY", "Français"},
    Pronunciation{"quoi", "K W AA", "Français"},
    Pronunciation{"où", "UW", "Français"},
    Pronunciation{"il", "IY L", "Français"},
    Pronunciation{"elle", "EH L", "Français"},
    Pronunciation{"mon", "M AO N", "Français"},
    Pronunciation{"avec", "AA V EH K", "Français"},
    Pronunciation{"dans", "D AA N", "Français"},
    Pronunciation{"pour", "P UW R", "Français"},
    Pronunciation{"heure", "ER", "Français"},
    Pronunciation{"vol", "V AO L", "Français"},
    Pronunciation{"valise", "V AA L IY Z", "Français"},
    Pronunciation{"billet", "B IY Y EY", "Français"},
    Pronunciation{"café", "K AA F EY", "Français"},
    Pronunciation{"ja", "Y AA", "Deutsch"},
    Pronunciation{"danke", "D AA NG K AH", "Deutsch"},
    Pronunciation{"bitte", "B IH T AH", "Deutsch"},
    Pronunciation{"hallo", "HH AA L OW", "Deutsch"},
    Pronunciation{"tschüss", "CH UW S", "Deutsch"},
    Pronunciation{"tschüss", "CH Y UW S", "Deutsch"},
    Pronunciation{"okay", "OW K EY", "Deutsch"},
    Pronunciation{"gut", "G UW T", "Deutsch"},
    Pronunciation{"guten", "G UW T AH N", "Deutsch"},
    Pronunciation{"morgen", "M AO R G AH N", "Deutsch"},
    Pronunciation{"tag", "T AA K", "Deutsch"},
    Pronunciation{"entschuldigung", "EH N T SH UH L D IH G UH NG", "Deutsch"},
    Pronunciation{"ich", "IH SH", "Deutsch"},
    Pronunciation{"ich", "IH K", "Deutsch"},
    Pronunciation{"du", "D UW", "Deutsch"},
    Pronunciation{"sie", "Z IY", "Deutsch"},
    Pronunciation{"wir", "V IY R", "Deutsch"},
    Pronunciation{"er", "EH R", "Deutsch"},
    Pronunciation{"es", "EH S", "Deutsch"},
    Pronunciation{"das", "D AA S", "Deutsch"},
    Pronunciation{"der", "D EH R", "Deutsch"},
    Pronunciation{"die", "D IY", "Deutsch"},
    Pronunciation{"und", "UH N T", "Deutsch"},
    Pronunciation{"ein", "AY N", "Deutsch"},
    Pronunciation{"eine", "AY N AH", "Deutsch"},
    Pronunciation{"mein", "M AY N", "Deutsch"},
    Pronunciation{"wo", "V OW", "Deutsch"},
    Pronunciation{"wie", "V IY", "Deutsch"},
    Pronunciation{"was", "V AA S", "Deutsch"},
    Pronunciation{"mit", "M IH T", "Deutsch"},
    Pronunciation{"auf", "AW F", "Deutsch"},
    Pronunciation{"noch", "N AO K", "Deutsch"},
    Pronunciation{"schon", "SH OW N", "Deutsch"},
    Pronunciation{"mal", "M AA L", "Deutsch"},
    Pronunciation{"flug", "F L UW K", "Deutsch"},
    Pronunciation{"koffer", "K AO F ER", "Deutsch"},
    Pronunciation{"kaffee", "K AA F EY", "Deutsch"},
    Pronunciation{"super", "Z UW P AH", "Deutsch"},
    // And with its p heard as a K, as this model hears it from synthetic German voices: read with a P alone, their
    // "super" was the dog's "such" with the rest of it left to silence at 8 places of 40 in the frame, and with a K at
    // 3, and nothing else that thirteen such voices said was heard otherwise but one more "super", talk where it was
    // "such".
    Pronunciation{"super", "Z UW K AH", "Deutsch"},
    // And with its voiced s heard as the G that the dog's "such" is also read with: a synthetic voice's "super" was
    // that reading of "such" with the rest left to silence at 3 places of 10 still, and is talk at every one.
    Pronunciation{"super", "G UW P AH", "Deutsch"},
    Pronunciation{"sim", "S IY NG", "Português"},
    Pronunciation{"sim", "S IY N", "Português"},
    Pronunciation{"obrigado", "OW B R IY G AA D UW", "Português"},
    Pronunciation{"obrigada", "OW B R IY G AA D AH", "Português"},
    Pronunciation{"olá", "OW L AA", "Português"},
    Pronunciation{"tchau", "CH AW", "Português"},
    Pronunciation{"tudo", "T UW D UW", "Português"},
    Pronunciation{"bem", "B EY NG", "Português"},
    Pronunciation{"bem", "B EY N", "Português"},
    Pronunciation{"desculpa", "D IH S K UW L P AH", "Português"},
    Pronunciation{"desculpa", "D EH SH K UW L P AH", "Português"},
    Pronunciation{"dia", "D IY AH", "Português"},
    Pronunciation{"dia", "JH IY AH", "Português"},
    Pronunciation{"como", "K OW M UW", "Português"},
    Pronunciation{"vai", "V AY", "Português"},
    Pronunciation{"eu", "EY UW", "Português"},
    Pronunciation{"você", "V OW S EY", "Português"},
    Pronunciation{"o", "UW", "Português"},
    Pronunciation{"a", "AA", "Português"},
    Pronunciation{"um", "UW N", "Português"},
    Pronunciation{"uma", "UW M AH", "Português"},
    Pronunciation{"e", "IY", "Português"},
    Pronunciation{"é", "EH", "Português"},
    Pronunciation{"está", "IH S T AA", "Português"},
    Pronunciation{"está", "IH SH T AA", "Português"},
    Pronunciation{"meu", "M EY UW", "Português"},
    Pronunciation{"por", "P OW R", "Português"},
    Pronunciation{"favor", "F AA V OW R", "Português"},
    Pronunciation{"para", "P AA R AH", "Português"},
    Pronunciation{"com", "K OW N", "Português"},
    Pronunciation{"que", "K IY", "Português"},
    Pronunciation{"muito", "M UW Y N T UW", "Português"},
    Pronunciation{"hora", "OW R AH", "Português"},
    Pronunciation{"voo", "V OW UW", "Português"},
    Pronunciation{"mala", "M AA L AH", "Português"},
    Pronunciation{"café", "K AA F EH", "Português"},
    Pronunciation{"onde", "OW N JH IY", "Português"},
    Pronunciation{"onde", "OW N D IH", "Português"},
    Pronunciation{"nada", "N AA D AH", "Português"},
    Pronunciation{"valeu", "V AA L EY UW", "Português"},
    Pronunciation{"beleza", "B IH L EY Z AH", "Português"},
    Pronunciation{"beleza", "B EH L EY Z AH", "Português"},
    Pronunciation{"да", "D AA", "Русский"},
    Pronunciation{"спасибо", "S P AA S IY B AH", "Русский"},
    Pronunciation{"пожалуйста", "P AA ZH AA L S T AH", "Русский"},
    Pronunciation{"привет", "P R IY V Y EH T", "Русский"},
    Pronunciation{"пока", "P AA K AA", "Русский"},
    Pronunciation{"хорошо", "HH AH R AA SH OW", "Русский"},
    Pronunciation{"ладно", "L AA D N AH", "Русский"},
    Pronunciation{"извините", "IH Z V IY N IY T EH", "Русский"},
    Pronunciation{"я", "Y AA", "Русский"},
    Pronunciation{"ты", "T IH", "Русский"},
    Pronunciation{"вы", "V IH", "Русский"},
    Pronunciation{"мы", "M IH", "Русский"},
    Pronunciation{"он", "OW N", "Русский"},
    Pronunciation{"она", "AA N AA", "Русский"},
    Pronunciation{"это", "EH T AH", "Русский"},
    Pronunciation{"что", "SH T OW", "Русский"},
    Pronunciation{"где", "G D Y EH", "Русский"},
    Pronunciation{"как", "K AA K", "Русский"},
    Pronunciation{"и", "IY", "Русский"},
    Pronunciation{"в", "V", "Русский"},
    Pronunciation{"на", "N AA", "Русский"},
    Pronunciation{"с", "S", "Русский"},
    Pronunciation{"мой", "M OY", "Русский"},
    Pronunciation{"очень", "OW CH IH N", "Русский"},
    Pronunciation{"здравствуйте", "Z D R AA S T V UW IY T EH", "Русский"},
    Pronunciation{"утро", "UW T R AH", "Русский"},
    Pronunciation{"доброе", "D OW B R AH Y EH", "Русский"},
    Pronunciation{"кофе", "K OW F EH", "Русский"},
    Pronunciation{"билет", "B IY L Y EH T", "Русский"},
    Pronunciation{"самолёт", "S AH M AH L Y OW T", "Русский"},
    Pronunciation{"нет", "N Y EH T", "Русский"},
    Pronunciation{"так", "T AA K", "Русский"},
    Pronunciation{"вот", "V OW T", "Русский"},
    Pronunciation{"все", "F S Y EH", "Русский"},
    Pronunciation{"всё", "F S Y OW", "Русский"},
    Pronunciation{"ну", "N UW", "Русский"},
    Pronunciation{"там", "T AA M", "Русский"},
    Pronunciation{"тут", "T UW T", "Русский"},
    Pronunciation{"здесь", "Z D Y EH S", "Русский"},
    Pronunciation{"сейчас", "S IY CH AA S", "Русский"},
    Pronunciation{"можно", "M OW ZH N AH", "Русский"},
    Pronunciation{"надо", "N AA D AH", "Русский"},
    Pronunciation{"есть", "Y EH S T", "Русский"},
    Pronunciation{"был", "B IH L", "Русский"},
    Pronunciation{"знаю", "Z N AA Y UW", "Русский"},
    Pronunciation{"хочу", "HH AH CH UW", "Русский"},
    Pronunciation{"а", "AA", "Русский"},
    Pronunciation{"но", "N OW", "Русский"},
    Pronunciation{"у", "UW", "Русский"},
    Pronunciation{"по", "P OW", "Русский"},
    Pronunciation{"за", "Z AA", "Русский"},
    Pronunciation{"от", "OW T", "Русский"},
    Pronunciation{"тебя", "T IY B Y AA", "Русский"},
    Pronunciation{"час", "CH AA S", "Русский"},
    // "прости", said alone as often as "спасибо", and "смотри": their sounds fitted "подожди" better than
    // the loop's did, for eight synthetic voices of nine and two of them. With them, those voices' talk
    // passed for a command 2 times of 400 where 12, and one more "подожди" was lost.
    Pronunciation{"прости", "P R AH S T IY", "Русский"},
    Pronunciation{"прости", "P R AA S T Y IY", "Русский"},
    Pronunciation{"смотри", "S M AH T R IY", "Русский"},
    // Words of the sayings below that the dictionary lacks or says otherwise.
    Pronunciation{"pena", "P EY N AA", "Español"},
    Pronunciation{"là", "L AA", "Français"},
    Pronunciation{"pena", "P EY N AH", "Português"},
    Pronunciation{"pena", "P EH N AH", "Português"},
    Pronunciation{"claro", "K L AA R UW", "Português"},
    // And the French "oh", a word of talk, whose o this model hears from synthetic French voices as its "aw": read only
    // as the English say it, the saying "oh là là" fitted the travellers' "attends" better than itself at most places
    // in the frame.
    Pronunciation{"oh", "AO", "Français"},
    // And "là" with its L heard as the tongue's closure alone, an N, as this model hears it in "oh là là" from
    // synthetic French voices, and "à demain" with its nasal vowel heard as an open A and no N after it: without these,
    // the T and the N of the travellers' "attends" fitted both sayings better, and a voice's "oh là là" and "à demain"
    // were "attends" at every place in the frame.
    Pronunciation{"là", "N AA", "Français"},
    // So too the "là" of "voilà", a reply: read only with its L, a synthetic voice's "voilà" fitted the dog's "viens"
    // better than itself at 7 places of 20 in the frame, and four voices' at 18 of 160; read so as well, at none.
    Pronunciation{"voilà", "V W AA N AA", "Français"},
    Pronunciation{"à", "AA", "Français"},
    Pronunciation{"demain", "D AH M AA", "Français"},
};

/// The English dictionary's readings of words that a language's listener hears and its speakers never say so: the
/// German "halt" with the vowel of "hall", which synthetic German voices' "hopp" fitted better than any reading of
/// "hopp", and "mein" said as "mean", which their "wiener" fitted in a room's faint noise; and the French "oh" with the
/// English glide, the French dog's "aus" as its speakers say it.
constexpr Pronunciation NotSaid[]{
    Pronunciation{"halt", "HH AO L T", "Deutsch"},
    Pronunciation{"mein", "M IY N", "Deutsch"},
    Pronunciation{"oh", "OW", "Français"},
};

/// Each language's small talk, which of it is said alone as often as any sound, and its sayings of a few words said
/// alone as often, each as likely as a phrase: the loop spells them as words and sounds each far less likely than a
/// phrase, and a phrase that fitted them a little less closely won ("qué pena" as "cupcake", "como vai" as "komm" or
/// "bleib", "oh là là" as "attends"). With them, four synthetic voices in each language had their talk pass for a
/// command 27 times of 1,600 where 30, and five others 16 times of 1,000 where 18, for no command fewer. Russian's
/// holds more of its commonest short words ("нет", "всё", "ну", "а"): without them, talk of two or three words whose
/// sounds its loop fitted poorly passed for a command ("всё в порядке" as "сидеть", "отлично" as "принеси"), 12 times
/// of 200 on five synthetic voices where 7 with them.
struct Talk {
    std::string_view language, words, replies, sayings = {};
};
constexpr std::array TalkOfLanguages{
    // "qué tal", a greeting said alone as often as "hola", is a saying: spelt by the loop as two words of talk, a
    // synthetic voice's was "quieto" to both listeners wherever it fell in the frame. As one, it was talk at 4 of the
    // 31 places where three voices' "qué tal", said at ten to each listener, passed for a command, and nothing else
    // that thirteen voices said to a new listener, nor that four said at twenty places in the frame, was heard
    // otherwise.
    Talk{"Español",
         "sí gracias hola adiós vale perdón bueno qué tal nada el la los un una y es está yo tú mi por favor para con "
         "en que muy hora vuelo maleta café dónde buenos días",
         "sí gracias hola adiós vale perdón bueno nada", "qué pena,qué tal"},
    // "plaît" is a word of talk: "s'il vous plaît", said as often as anything, fitted "circulez" better than the loop's
    // sounds did. With it, nine synthetic voices heard as many of their commands as without it, and their talk passed
    // for a command 18 times of 520 where 19. "à demain", a farewell said alone as often as "salut", is a saying as
    // "oh là là" is: spelt by the loop, four synthetic voices' was the travellers' "attends" wherever it fell in the
    // frame. As one, and with "là" read as these voices' L is heard, their talk said at ten places in the frame passed
    // for a travellers' command 20 times of 800 where 82, and for the dog's 9 times where 11, for no command that
    // thirteen voices said lost.
    Talk{"Français",
         "oui merci bonjour salut pardon d'accord voilà alors très je tu vous nous le la les un une et est c'est ça va "
         "moi toi qui quoi où il elle mon avec dans pour heure vol valise billet café plaît oh",
         "oui merci bonjour salut pardon d'accord voilà", "oh là là,à demain"},
    // "hallo" is a word of talk, not a reply as likely as a phrase: synthetic voices' "halt", the travellers' wait,
    // fitted it better than its own sounds, six voices of nine. Without it, nine such voices heard 90 of their 104
    // commands where 89 and five others 114 of 130 where 112, and no more of their talk passed for a command. "super"
    // is a reply: said alone, it fitted "such" better than the loop's sounds did.
    Talk{"Deutsch",
         "ja danke bitte hallo tschüss okay gut guten morgen tag entschuldigung ich du sie wir er es das der die und "
         "ein eine mein wo wie was mit auf noch schon mal flug koffer kaffee super",
         "ja danke bitte tschüss okay gut super"},
    // "valeu", Brazil's thanks, is a reply: said alone, synthetic voices' fitted "bom menino", read with its second n
    // run into the i, better than the loop's sounds did, three times of 180. "que pena" is a saying, as in Spanish:
    // spelt by the loop as "que" and sounds, two synthetic voices' was the dog's "deita" at 19 places of 20 in the
    // frame; as one, at 5, and nothing else that four voices said was heard otherwise. "sim claro", an agreement said
    // alone as often, is a saying too, so that the travellers know the "siga" that this model hears in it. "beleza",
    // Brazil's "fine", is a reply as "valeu" is: said alone, synthetic voices' fitted the dog's "bleib" better than the
    // loop's sounds did at 7 places of 40 in the frame, and at 9 with "vem" read no longer as "B IY NG"; as a reply, at
    // none.
    Talk{"Português",
         "sim obrigado obrigada olá tchau tudo bem desculpa dia como vai eu você o a um uma e é está meu por favor "
         "para com que muito hora voo mala café onde nada valeu beleza",
         "sim obrigado obrigada olá tchau desculpa tudo valeu beleza", "como vai,que pena,sim claro"},
    // "да" is a word of talk as any other, not a reply as likely as a phrase: this model hears "блайб", "ждать",
    // "дальше" and "рядом" from synthetic voices as little more than their first vowel, and "да" with the rest left to
    // silence fitted them better than their own sounds. Nine such voices heard 112 of their 152 commands where 108,
    // and five others 147 of 190 where 139; their talk passed for a command 25 times of 520 where 22, "да" never.
    Talk{"Русский",
         "да спасибо пожалуйста привет пока хорошо ладно извините я ты вы мы он она это что где как и в на с мой очень "
         "здравствуйте утро доброе кофе билет самолёт нет так вот все всё ну там тут здесь сейчас можно надо есть был "
         "знаю хочу а но у по за от тебя час прости смотри",
         "спасибо пожалуйста привет пока хорошо ладно прости"},
};

std::vector<std::string_view> Split(std::string_view words, char between = ' ') {
    std::vector<std::string_view> split;
    for (size_t start = 0; start < words.size();) {
        const size_t end = std::min(words.find(between, start), words.size());
        if (end > start) split.push_back(words.substr(start, end - start));
        start = end + 1;
    }
    return split;
}

} // namespace

std::vector<std::pair<std::string_view, std::string_view>> OwnPronunciations(std::string_view language) {
    std::vector<std::pair<std::string_view, std::string_view>> lines;
    for (const Pronunciation& line : Words)
        if (line.language.empty() || line.language == language) lines.emplace_back(line.word, line.phones);
    return lines;
}

std::vector<std::pair<std::string_view, std::string_view>> DictionaryReadingsNotSaid(std::string_view language) {
    std::vector<std::pair<std::string_view, std::string_view>> lines;
    for (const Pronunciation& line : NotSaid)
        if (line.language == language) lines.emplace_back(line.word, line.phones);
    return lines;
}

OwnTalk OwnTalkOf(std::string_view language) {
    for (const Talk& talk : TalkOfLanguages)
        if (talk.language == language) return {Split(talk.words), Split(talk.replies), Split(talk.sayings, ',')};
    return {};
}

} // namespace Roviraz
