/*
 * Holds the fault messages as constant templates, each with a context, a Slovak text and its
 * English. A reader puts a template's address and the parameters into a Sprava, and vyplnVzor
 * fills the text only when it is wanted; the constants live as long as the program, so the address
 * stays valid. The parameters go by position, so a change to %1, %2 here must be matched in both
 * languages and wherever the message is raised. A new message also belongs in the list vsetky.
 */
#pragma once

#include "replay/sprava.h"

// What reading a replay or a script can find wrong, in the game's Slovak and in English. The
// English is what nauvik-sim and the server have always printed; the front ends translate the
// Slovak through their translations (context CitanieZaznamu), where the same English stands.
//
// lupdate reads the Slovak here as it reads QT_TRANSLATE_NOOP (app/CMakeLists.txt names PREKLAD
// for it), so that refreshing the translations keeps these messages.
#define PREKLAD(kontext, text) kontext, text

namespace spravyCitania {

// A script's or a replay's command lines.
inline constexpr VzorSpravy neznamaKlavesa{
    PREKLAD("CitanieZaznamu",
            "neznama klavesa '%1' (klavesy su up, down, left, right, fire, ctrl alebo none)"),
    "unknown key '%1' (keys are up, down, left, right, fire, ctrl or none)"};
inline constexpr VzorSpravy prazdnaKlavesa{PREKLAD("CitanieZaznamu", "prazdne meno klavesy v '%1'"),
                                           "empty key name in '%1'"};
inline constexpr VzorSpravy bezArgumentu{PREKLAD("CitanieZaznamu", "'%1' nema ziadny argument"),
                                         "'%1' takes no argument"};
inline constexpr VzorSpravy jedenArgument{
    PREKLAD("CitanieZaznamu", "'%1' potrebuje jeden argument"), "'%1' needs one argument"};
// citajPolozku fills this with the item's name, the lowest and highest value and the word found:
// "obtiaznost 5" gives "'obtiaznost' needs a whole number from 1 to 3, not '5'".
inline constexpr VzorSpravy celeCislo{
    PREKLAD("CitanieZaznamu", "'%1' potrebuje cele cislo od %2 do %3, nie '%4'"),
    "'%1' needs a whole number from %2 to %3, not '%4'"};
inline constexpr VzorSpravy zoznamKlaves{
    PREKLAD("CitanieZaznamu", "'keys' potrebuje zoznam klaves oddelenych ciarkou alebo none"),
    "'keys' needs a comma-separated list of keys, or none"};
inline constexpr VzorSpravy neznamyPrikaz{PREKLAD("CitanieZaznamu", "neznamy prikaz '%1'"),
                                          "unknown command '%1'"};
inline constexpr VzorSpravy riadokPrikazu{
    PREKLAD("CitanieZaznamu", "ocakava sa '<tik> <prikaz> [argument]'"),
    "expected '<tick> <command> [argument]'"};
inline constexpr VzorSpravy tikNieJeCislo{PREKLAD("CitanieZaznamu", "tik '%1' nie je cele cislo"),
                                          "the tick '%1' is not a whole number"};
inline constexpr VzorSpravy tikOdJedna{PREKLAD("CitanieZaznamu", "tiky sa cisluju od 1, nie %1"),
                                       "ticks count from 1, not %1"};
inline constexpr VzorSpravy tikPred{
    PREKLAD("CitanieZaznamu", "tik %1 je pred tikom %2 z niektoreho predchadzajuceho riadku"),
    "tick %1 comes before tick %2 of an earlier line"};
// Raised by citajZaznam when the stream itself failed, as opposed to a file that merely ended
// early.
inline constexpr VzorSpravy chybaCitania{PREKLAD("CitanieZaznamu", "chyba pri citani"),
                                         "read error"};

// A replay's header.
inline constexpr VzorSpravy prazdnySubor{
    PREKLAD("CitanieZaznamu", "prazdny subor: nie je to zaznam hry"), "empty file: not a replay"};
// %1 is the whole first line expected, name and version: "nauvik-replay 1".
inline constexpr VzorSpravy nieJeZaznam{
    PREKLAD("CitanieZaznamu", "nie je to zaznam hry: prvy riadok musi byt '%1'"),
    "not a replay: the first line must be '%1'"};
// %1 is the version as the file writes it, %2 is Tzaznam::verzia; older and newer files get the
// same message.
inline constexpr VzorSpravy inaVerzia{
    PREKLAD("CitanieZaznamu", "zaznam verzie %1, tato hra cita verziu %2"),
    "replay version %1, this game reads version %2"};
// For a file with no more lines before the last header item; a line that is there but wrong gets
// polozkaHlavicky or celeCislo.
inline constexpr VzorSpravy koniecVHlavicke{
    PREKLAD("CitanieZaznamu", "zaznam konci uprostred svojej hlavicky"),
    "the replay ends inside its header"};
// %1 is the name due at this place, so items in the wrong order and blank lines inside the header
// end here too.
inline constexpr VzorSpravy polozkaHlavicky{PREKLAD("CitanieZaznamu", "ocakava sa '%1 <cislo>'"),
                                            "expected '%1 <number>'"};

// A replay's body.
inline constexpr VzorSpravy nieJeStav{
    PREKLAD("CitanieZaznamu", "'%1' nie je level, zivoty ani skore"),
    "'%1' is not a level, lives or score"};
// Serves both a level command and the level in a state or end line; %2 is the limit the reader was
// given, which need not be Tzaznam::najvyssiLevel.
inline constexpr VzorSpravy levelNad{
    PREKLAD("CitanieZaznamu", "level %1 je nad najvyssim, do ktoreho zaznam siaha (%2)"),
    "level %1 is beyond the highest a replay reaches (%2)"};
// For the score of a state or end line; a starting score that is too high is reported by
// celeCislo.
inline constexpr VzorSpravy skoreNad{
    PREKLAD("CitanieZaznamu", "skore %1 je nad najvyssim, ake zaznam drzi (%2)"),
    "the score %1 is beyond the highest a replay holds (%2)"};
// Used while no command has built a level, when the tick alone is over the limit.
inline constexpr VzorSpravy tikZa{
    PREKLAD("CitanieZaznamu", "tik %1 je za najdlhsou hrou, aku zaznam drzi: %2 tikov"),
    "the tick %1 is beyond the longest game a replay holds: %2 ticks"};
// Here %1 may itself be below %2: it is the tick and the built levels, %1 + %3, that together
// exceed the limit.
inline constexpr VzorSpravy tikZaSoStavbami{
    PREKLAD("CitanieZaznamu",
            "tik %1 je za najdlhsou hrou, aku zaznam drzi: %2 tikov, pricom level postaveny "
            "prikazom sa rata za jeden (zatial %3)"),
    "the tick %1 is beyond the longest game a replay holds: %2 ticks, a level built by a "
    "command counting as one (%3 so far)"};
// Blank lines and comments may still follow the end line; anything else there is this fault.
inline constexpr VzorSpravy zaKoncom{PREKLAD("CitanieZaznamu", "riadok za koncovym riadkom"),
                                     "a line after the end line"};
inline constexpr VzorSpravy riadokKonca{
    PREKLAD("CitanieZaznamu", "ocakava sa '<tik> koniec <level> <zivoty> <skore> <ako>'"),
    "expected '<tick> koniec <level> <lives> <score> <how>'"};
inline constexpr VzorSpravy riadokStavu{
    PREKLAD("CitanieZaznamu", "ocakava sa '<tik> stav <level> <zivoty> <skore>'"),
    "expected '<tick> stav <level> <lives> <score>'"};
// %2 is the tick of the last line accepted, or 1 at the start of the body; an equal tick is
// allowed.
inline constexpr VzorSpravy tikOd{
    PREKLAD("CitanieZaznamu", "tik '%1' nie je cele cislo od %2 vyssie"),
    "the tick '%1' is not a whole number from %2 on"};
// The names in the text repeat menaKoncov in zaznam.cpp, so a new kind of end must be added in
// both.
inline constexpr VzorSpravy neznamyKoniec{
    PREKLAD("CitanieZaznamu", "neznamy koniec '%1' (koniecHry, nova alebo odchod)"),
    "unknown end '%1' (koniecHry, nova or odchod)"};
inline constexpr VzorSpravy bezKonca{
    PREKLAD("CitanieZaznamu", "zaznam nema koncovy riadok: je odrezany"),
    "the replay has no end line: it was cut short"};

// Every one of them, for the test that each is translated.
inline constexpr const VzorSpravy* vsetky[] = {
    &neznamaKlavesa,  &prazdnaKlavesa,  &bezArgumentu,  &jedenArgument, &celeCislo,
    &zoznamKlaves,    &neznamyPrikaz,   &riadokPrikazu, &tikNieJeCislo, &tikOdJedna,
    &tikPred,         &chybaCitania,    &prazdnySubor,  &nieJeZaznam,   &inaVerzia,
    &koniecVHlavicke, &polozkaHlavicky, &nieJeStav,     &levelNad,      &skoreNad,
    &tikZa,           &tikZaSoStavbami, &zaKoncom,      &riadokKonca,   &riadokStavu,
    &tikOd,           &neznamyKoniec,   &bezKonca,
};

}  // namespace spravyCitania

#undef PREKLAD
