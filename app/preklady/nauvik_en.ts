<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>CelySubor</name>
    <message>
        <location filename="../cely_subor.cpp" line="22"/>
        <location filename="../cely_subor.cpp" line="38"/>
        <source>neda sa precitat: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <location filename="../cely_subor.cpp" line="31"/>
        <source>je vacsi ako %1</source>
        <translation>larger than %1</translation>
    </message>
</context>
<context>
    <name>CitanieZaznamu</name>
    <message>
        <location filename="../../replay/spravy_citania.h" line="17"/>
        <source>neznama klavesa &apos;%1&apos; (klavesy su up, down, left, right, fire, ctrl alebo none)</source>
        <translation>unknown key &apos;%1&apos; (keys are up, down, left, right, fire, ctrl or none)</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="20"/>
        <source>prazdne meno klavesy v &apos;%1&apos;</source>
        <translation>empty key name in &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="22"/>
        <source>&apos;%1&apos; nema ziadny argument</source>
        <translation>&apos;%1&apos; takes no argument</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="25"/>
        <source>&apos;%1&apos; potrebuje jeden argument</source>
        <translation>&apos;%1&apos; needs one argument</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="27"/>
        <source>&apos;%1&apos; potrebuje cele cislo od %2 do %3, nie &apos;%4&apos;</source>
        <translation>&apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="30"/>
        <source>&apos;keys&apos; potrebuje zoznam klaves oddelenych ciarkou alebo none</source>
        <translation>&apos;keys&apos; needs a comma-separated list of keys, or none</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="32"/>
        <source>neznamy prikaz &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="35"/>
        <source>ocakava sa &apos;&lt;tik&gt; &lt;prikaz&gt; [argument]&apos;</source>
        <translation>expected &apos;&lt;tick&gt; &lt;command&gt; [argument]&apos;</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="37"/>
        <source>tik &apos;%1&apos; nie je cele cislo</source>
        <translation>the tick &apos;%1&apos; is not a whole number</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="39"/>
        <source>tiky sa cisluju od 1, nie %1</source>
        <translation>ticks count from 1, not %1</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="42"/>
        <source>tik %1 je pred tikom %2 z niektoreho predchadzajuceho riadku</source>
        <translation>tick %1 comes before tick %2 of an earlier line</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="44"/>
        <source>chyba pri citani</source>
        <translation>read error</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="49"/>
        <source>prazdny subor: nie je to zaznam hry</source>
        <translation>empty file: not a replay</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="51"/>
        <source>nie je to zaznam hry: prvy riadok musi byt &apos;%1&apos;</source>
        <translation>not a replay: the first line must be &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="54"/>
        <source>zaznam verzie %1, tato hra cita verziu %2</source>
        <translation>replay version %1, this game reads version %2</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="57"/>
        <source>zaznam konci uprostred svojej hlavicky</source>
        <translation>the replay ends inside its header</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="59"/>
        <source>ocakava sa &apos;%1 &lt;cislo&gt;&apos;</source>
        <translation>expected &apos;%1 &lt;number&gt;&apos;</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="64"/>
        <source>&apos;%1&apos; nie je level, zivoty ani skore</source>
        <translation>&apos;%1&apos; is not a level, lives or score</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="67"/>
        <source>level %1 je nad najvyssim, do ktoreho zaznam siaha (%2)</source>
        <translation>level %1 is beyond the highest a replay reaches (%2)</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="70"/>
        <source>skore %1 je nad najvyssim, ake zaznam drzi (%2)</source>
        <translation>the score %1 is beyond the highest a replay holds (%2)</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="73"/>
        <source>tik %1 je za najdlhsou hrou, aku zaznam drzi: %2 tikov</source>
        <translation>the tick %1 is beyond the longest game a replay holds: %2 ticks</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="76"/>
        <source>tik %1 je za najdlhsou hrou, aku zaznam drzi: %2 tikov, pricom level postaveny prikazom sa rata za jeden (zatial %3)</source>
        <translation>the tick %1 is beyond the longest game a replay holds: %2 ticks, a level built by a command counting as one (%3 so far)</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="81"/>
        <source>riadok za koncovym riadkom</source>
        <translation>a line after the end line</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="84"/>
        <source>ocakava sa &apos;&lt;tik&gt; koniec &lt;level&gt; &lt;zivoty&gt; &lt;skore&gt; &lt;ako&gt;&apos;</source>
        <translation>expected &apos;&lt;tick&gt; koniec &lt;level&gt; &lt;lives&gt; &lt;score&gt; &lt;how&gt;&apos;</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="87"/>
        <source>ocakava sa &apos;&lt;tik&gt; stav &lt;level&gt; &lt;zivoty&gt; &lt;skore&gt;&apos;</source>
        <translation>expected &apos;&lt;tick&gt; stav &lt;level&gt; &lt;lives&gt; &lt;score&gt;&apos;</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="90"/>
        <source>tik &apos;%1&apos; nie je cele cislo od %2 vyssie</source>
        <translation>the tick &apos;%1&apos; is not a whole number from %2 on</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="93"/>
        <source>neznamy koniec &apos;%1&apos; (koniecHry, nova alebo odchod)</source>
        <translation>unknown end &apos;%1&apos; (koniecHry, nova or odchod)</translation>
    </message>
    <message>
        <location filename="../../replay/spravy_citania.h" line="96"/>
        <source>zaznam nema koncovy riadok: je odrezany</source>
        <translation>the replay has no end line: it was cut short</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../about.cpp" line="20"/>
        <source>V hre ide o zbieranie pokladov. V kazdom levely musis pozbierat vsetky poklady aby si sa dostal do </source>
        <translation>The game is about collecting treasures. In every level you must collect all the treasures to get to </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="24"/>
        <source>dalsieho. V tom ti zabranuju rozne prekazky, a najma drave pyrane ktore nemaju nic na praci iba ta pozierat. </source>
        <translation>the next one. Obstacles stand in your way, above all the greedy piranhas that have nothing better to do than eat you. </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="28"/>
        <source>Ale to iba ak ta uvidia. Ryba ta nevidi skrz prekazku. Takze sa za nu mozes skryt. Hra konci po vycerpani </source>
        <translation>But only if they see you. A fish cannot see you through a rock, so you can hide behind one. The game ends when </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="32"/>
        <source>vsetkych zivotov.</source>
        <translation>all your lives are used up.</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="33"/>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="34"/>
        <source>V boji proti dravym rybam ti pomahaju tieto zbrane :</source>
        <translation>These weapons help you fight the greedy fish :</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="35"/>
        <source>neviditelnost, pocas zapnutia ta pyrane ignoruju</source>
        <translation>invisibility, while it is on the piranhas ignore you</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="36"/>
        <source>harpuna, mozes postrielat ryby, ale pozor, pocet ryb v levely ostava rovnaky</source>
        <translation>harpoon, you can shoot fish, but beware, the number of fish in a level stays the same</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="40"/>
        <source>Pocas potapania ti klesa kyslik, mozes si ho doplnit ak sa vyplavis nad hladinu po jeho vycerpani ti klesa </source>
        <translation>While you dive your oxygen runs down, you can refill it by coming up above the surface; once it is gone your </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="44"/>
        <source>zivotna energia. Ale neboj mozes si ju doplnit v lodi.</source>
        <translation>energy runs down. But don&apos;t worry, you can refill it in the boat.</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="46"/>
        <source>Tak teraz uz hor sa do hry!!</source>
        <translation>And now, into the game!!</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="48"/>
        <source>OVLADANIE :</source>
        <translation>CONTROLS :</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="50"/>
        <source> pohyb : SIPKY</source>
        <translation> move : ARROWS</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="52"/>
        <source> menienie zbrani : CTRL</source>
        <translation> change weapon : CTRL</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="54"/>
        <source> aktivovanie zbrane/</source>
        <translation> use weapon/</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="55"/>
        <source> zobranie/zahodenie : MEDZERNIK</source>
        <translation> pick up/drop : SPACE</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="56"/>
        <source> pokladu</source>
        <translation> treasure</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="58"/>
        <source> pohyb aj : H J K L, numericka klavesnica 8 2 4 6</source>
        <translation> move also : H J K L, numeric keypad 8 2 4 6</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="59"/>
        <source> aktivovanie zbrane aj : Z</source>
        <translation> use weapon also : Z</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="60"/>
        <source> nova hra : F2</source>
        <translation> new game : F2</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="61"/>
        <source> pauza : ESC</source>
        <translation> pause : ESC</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="62"/>
        <source> hrac vidi za prekazky : F5</source>
        <translation> player sees behind obstacles : F5</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="63"/>
        <source> ukazat FPS : F</source>
        <translation> show FPS : F</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="64"/>
        <source> cela obrazovka : F11 alebo ALT+ENTER</source>
        <translation> full screen : F11 or ALT+ENTER</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="65"/>
        <source> zvuk zapnut/vypnut : M</source>
        <translation> sound on/off : M</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="66"/>
        <source> obtiaznost lahka/normalna/tazka : ALT+1/ALT+2/ALT+3</source>
        <translation> difficulty easy/normal/hard : ALT+1/ALT+2/ALT+3</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="67"/>
        <source> koniec : CTRL+X</source>
        <translation> quit : CTRL+X</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="69"/>
        <source>GAMEPAD :</source>
        <translation>GAMEPAD :</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="199"/>
        <source>Hrac</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="200"/>
        <source>Pyrana</source>
        <translation>Piranha</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="201"/>
        <source>Mala neskodna ryba</source>
        <translation>Small harmless fish</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="202"/>
        <source>Velka neskodna ryba</source>
        <translation>Big harmless fish</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="203"/>
        <source>Poklad</source>
        <translation>Treasure</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="204"/>
        <source>Lod</source>
        <translation>Boat</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="103"/>
        <source>pohyb</source>
        <translation>move</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="105"/>
        <source>aktivovanie zbrane</source>
        <translation>use weapon, pick up/drop treasure</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="106"/>
        <source>menienie zbrani</source>
        <translation>change weapon</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="107"/>
        <source>pauza</source>
        <translation>pause</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="108"/>
        <source>nova hra</source>
        <translation>new game</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="113"/>
        <source> alebo </source>
        <translation> or </translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="116"/>
        <source>lava packa</source>
        <translation>left stick</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="122"/>
        <source>smerovy kriz</source>
        <translation>d-pad</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../nauvik_okno.cpp" line="336"/>
        <source>LEVEL</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="336"/>
        <source>STRATA ZIVOTA</source>
        <translation>LIFE LOST</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="337"/>
        <source>KONIEC HRY</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="337"/>
        <location filename="../nauvik_okno.cpp" line="344"/>
        <source>SKORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="338"/>
        <source>PAUZA</source>
        <translation>PAUSED</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="240"/>
        <source>Koniec hry</source>
        <translation>Game over</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="241"/>
        <source>KONIEC HRY: %1 bodov, level %2.
Meno do tabulky:</source>
        <translation>GAME OVER: %1 points, level %2.
Name for the table:</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="244"/>
        <source>(najviac %1 znakov)</source>
        <translation>(at most %1 characters)</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="246"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="247"/>
        <source>Bez mena</source>
        <translation>No name</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="308"/>
        <source>Svetova tabulka odmietla hru %1 (%2 bodov): %3</source>
        <translation>The world&apos;s table refused the game of %1 (%2 points): %3</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="354"/>
        <source>Zatial nebola zaznamenana ziadna hra.</source>
        <translation>No game has been recorded yet.</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="293"/>
        <source>Hra</source>
        <translation>Game</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="293"/>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="293"/>
        <source>pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="295"/>
        <source>Nova</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="296"/>
        <source>Prehrat poslednu hru</source>
        <translation>Replay the last game</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="297"/>
        <source>Najlepsie skore</source>
        <translation>Best scores</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="298"/>
        <source>Zaznamy hier...</source>
        <translation>Recorded games...</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="299"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="300"/>
        <location filename="../../session/popis_ovladania.cpp" line="49"/>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="301"/>
        <location filename="../../session/popis_ovladania.cpp" line="37"/>
        <source>Hrac vidi za prekazky</source>
        <translation>Player sees behind obstacles</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="303"/>
        <source>obtiaznost</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="304"/>
        <location filename="../../session/popis_ovladania.cpp" line="39"/>
        <source>lahka</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="305"/>
        <location filename="../../session/popis_ovladania.cpp" line="40"/>
        <source>normalna</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="306"/>
        <location filename="../../session/popis_ovladania.cpp" line="41"/>
        <source>tazka</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="308"/>
        <source>Pyrane a velke ryby prenasleduju pomaly: na zoznamenie sa s morom.</source>
        <translation>Piranhas and big fish give chase slowly: for getting to know the sea.</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="309"/>
        <source>Pyrane a velke ryby prenasleduju o petinu rychlejsie ako na lahkej.</source>
        <translation>Piranhas and big fish give chase a fifth faster than on easy.</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="310"/>
        <source>Pyrane a velke ryby prenasleduju o 60 % rychlejsie ako na lahkej.</source>
        <translation>Piranhas and big fish give chase 60 % faster than on easy.</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="315"/>
        <location filename="../../session/popis_ovladania.cpp" line="43"/>
        <source>Ukazat FPS</source>
        <translation>Show FPS</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="316"/>
        <source>Svetove skore...</source>
        <translation>World scores...</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="317"/>
        <source>Velkost</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="318"/>
        <location filename="../../session/popis_ovladania.cpp" line="45"/>
        <source>Na celu obrazovku</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="319"/>
        <source>Oznamy na obrazovke</source>
        <translation>On-screen notices</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="320"/>
        <source>Pauza ked je okno neaktivne</source>
        <translation>Pause when the window is inactive</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="321"/>
        <source>O Hre</source>
        <translation>About the game</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="322"/>
        <source>Klavesy...</source>
        <translation>Keys...</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="323"/>
        <source>Ako hrat</source>
        <translation>How to play</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="325"/>
        <source>Podla systemu</source>
        <translation>As the system</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="327"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="338"/>
        <source>ZAZNAM</source>
        <translation>REPLAY</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="342"/>
        <source>ENERGY:</source>
        <translation>ENERGY:</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="342"/>
        <source>KYSLIK:</source>
        <translation>OXYGEN:</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="342"/>
        <source>ZIVOTY:</source>
        <translation>LIVES:</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="343"/>
        <source>ZBRAN:</source>
        <translation>WEAPON:</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="343"/>
        <source>RUKA</source>
        <translation>HAND</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="343"/>
        <source>NEVIDITELNOST</source>
        <translation>INVISIBILITY</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="344"/>
        <source>HARPUNA</source>
        <translation>HARPOON</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="344"/>
        <source>LEVEL: </source>
        <translation>LEVEL: </translation>
    </message>
</context>
<context>
    <name>TakoHrat</name>
    <message>
        <location filename="../ako_hrat.cpp" line="39"/>
        <source>Ako hrat</source>
        <translation>How to play</translation>
    </message>
    <message>
        <location filename="../ako_hrat.cpp" line="40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ako_hrat.cpp" line="45"/>
        <source>&lt;b&gt;Ciel:&lt;/b&gt; pozbieraj vsetky poklady levelu z morskeho dna a odnes ich do lode; potom pride dalsi level. Pyrane ta hryzu, ked ta uvidia, ale skrz skalu nevidia: schovaj sa za nu.</source>
        <translation>&lt;b&gt;Goal:&lt;/b&gt; collect every treasure of the level from the sea floor and carry each up to the boat; then the next level comes. Piranhas bite you when they see you, but they cannot see through a rock: hide behind one.</translation>
    </message>
    <message>
        <location filename="../ako_hrat.cpp" line="48"/>
        <source>&lt;b&gt;Zbrane&lt;/b&gt; (zmena zbrane ich strieda, pouzitie zbrane pouzije zvolenu):</source>
        <translation>&lt;b&gt;Weapons&lt;/b&gt; (change the weapon goes through them, use the weapon uses the one chosen):</translation>
    </message>
    <message>
        <location filename="../ako_hrat.cpp" line="49"/>
        <source>ruka: zdvihne poklad alebo pusti ten, co nesies;</source>
        <translation>the hand: picks up a treasure or lets go of the one you carry;</translation>
    </message>
    <message>
        <location filename="../ako_hrat.cpp" line="50"/>
        <source>neviditelnost: pyrane ta nevidia, kym je zapnuta;</source>
        <translation>invisibility: piranhas do not see you while it is on;</translation>
    </message>
    <message>
        <location filename="../ako_hrat.cpp" line="51"/>
        <source>harpuna: zasiahnutu pyranu alebo velku rybu vrati na lavy okraj.</source>
        <translation>the harpoon: a piranha or big fish it hits goes back to the left edge.</translation>
    </message>
    <message>
        <location filename="../ako_hrat.cpp" line="52"/>
        <source>&lt;b&gt;Kyslik&lt;/b&gt; pod vodou ubuda, nad hladinou sa doplni. Ked dojde, ubuda energia, tak ako pri uhryznuti; doplni ju lod. Bez energie prides o zivot.</source>
        <translation>&lt;b&gt;Oxygen&lt;/b&gt; runs down under water and refills above the surface. Without it your energy runs down, as it does from a bite; the boat refills it. Without energy you lose a life.</translation>
    </message>
    <message>
        <location filename="../ako_hrat.cpp" line="54"/>
        <source>&lt;b&gt;Klavesy:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Keys:&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>TkartaSveta</name>
    <message>
        <location filename="../karta_sveta.cpp" line="60"/>
        <source>lahka</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="61"/>
        <source>tazka</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="62"/>
        <source>normalna</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../../session/texty_odoslania.cpp" line="24"/>
        <source>caka na odoslanie</source>
        <translation>waiting to be sent</translation>
    </message>
    <message>
        <location filename="../../session/texty_odoslania.cpp" line="15"/>
        <source>odosiela sa</source>
        <translation>sending</translation>
    </message>
    <message>
        <location filename="../../session/texty_odoslania.cpp" line="18"/>
        <source>overuje sa</source>
        <translation>being verified</translation>
    </message>
    <message>
        <location filename="../../session/texty_odoslania.cpp" line="20"/>
        <source>overene</source>
        <translation>verified</translation>
    </message>
    <message>
        <location filename="../../session/texty_odoslania.cpp" line="22"/>
        <source>odmietnute: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="116"/>
        <source>&amp;Obnovit</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="117"/>
        <location filename="../karta_sveta.cpp" line="119"/>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="117"/>
        <location filename="../karta_sveta.cpp" line="119"/>
        <source>Skore</source>
        <translation>Score</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="117"/>
        <location filename="../karta_sveta.cpp" line="119"/>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="117"/>
        <location filename="../karta_sveta.cpp" line="120"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="118"/>
        <source>Moje odoslane hry:</source>
        <translation>My games sent:</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="119"/>
        <source>Obtiaznost</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="120"/>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="120"/>
        <source>Poradie</source>
        <translation>Rank</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="133"/>
        <source>Svetove skore su vypnute (Nastavenia &gt; Svetove skore...).</source>
        <translation>World scores are off (Settings &gt; World scores...).</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="136"/>
        <source>Nacitava sa z %1 ...</source>
        <translation>Loading from %1 ...</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="155"/>
        <source>Svetova tabulka z %1, %2.</source>
        <translation>The world&apos;s table from %1, %2.</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="162"/>
        <source>Server %1 je nedostupny.</source>
        <translation>The server %1 cannot be reached.</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="176"/>
        <source>Zobrazene je posledne nacitane (%1).</source>
        <translation>Shown is what was last fetched (%1).</translation>
    </message>
    <message>
        <location filename="../karta_sveta.cpp" line="254"/>
        <source>Zaznam tejto hry sa nepodarilo stiahnut.</source>
        <translation>This game&apos;s replay could not be downloaded.</translation>
    </message>
</context>
<context>
    <name>TmenuZvuku</name>
    <message>
        <location filename="../zvuk_menu.cpp" line="59"/>
        <location filename="../../session/popis_ovladania.cpp" line="47"/>
        <source>Zvuk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <location filename="../zvuk_menu.cpp" line="60"/>
        <source>hlasitost</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location filename="../zvuk_menu.cpp" line="61"/>
        <source>More pod vodou</source>
        <translation>Sea under water</translation>
    </message>
</context>
<context>
    <name>TnastavenieSveta</name>
    <message>
        <location filename="../nastavenie_sveta.cpp" line="14"/>
        <source>Svetove skore</source>
        <translation>World scores</translation>
    </message>
    <message>
        <location filename="../nastavenie_sveta.cpp" line="15"/>
        <source>Posielat moje hry do svetovej tabulky</source>
        <translation>Send my games to the world&apos;s table</translation>
    </message>
    <message>
        <location filename="../nastavenie_sveta.cpp" line="17"/>
        <source>Po kazdej hre, ktora vojde do tabulky, sa na server posle meno, skore a zaznam hry. Server hru prehra a skore zapise, ked ho zaznam naozaj dava.</source>
        <translation>After each game that enters the table, its name, score and replay are sent to the server. The server plays the game again and lists the score when the replay really gives it.</translation>
    </message>
    <message>
        <location filename="../nastavenie_sveta.cpp" line="28"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../nastavenie_sveta.cpp" line="29"/>
        <source>Zrusit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../nastavenie_sveta.cpp" line="32"/>
        <source>Adresa servera sa zacina http:// alebo https://.</source>
        <translation>The server&apos;s address begins with http:// or https://.</translation>
    </message>
    <message>
        <location filename="../nastavenie_sveta.cpp" line="41"/>
        <source>Adresa servera:</source>
        <translation>Server address:</translation>
    </message>
</context>
<context>
    <name>ToknoKlaves</name>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="16"/>
        <source>plavanie hore</source>
        <translation>swim up</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="17"/>
        <source>plavanie dole</source>
        <translation>swim down</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="18"/>
        <source>plavanie vlavo</source>
        <translation>swim left</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="19"/>
        <source>plavanie vpravo</source>
        <translation>swim right</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="20"/>
        <source>pouzitie zbrane</source>
        <translation>use the weapon</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="21"/>
        <source>zmena zbrane</source>
        <translation>change the weapon</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="22"/>
        <source>pauza</source>
        <translation>pause</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="23"/>
        <source>nova hra</source>
        <translation>new game</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="69"/>
        <source>Medzernik</source>
        <translation>Space</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="70"/>
        <source>Sipka hore</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="71"/>
        <source>Sipka dole</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="72"/>
        <source>Sipka vlavo</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="73"/>
        <source>Sipka vpravo</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <location filename="../../session/popis_ovladania.cpp" line="75"/>
        <source>Num %1</source>
        <translation>Num %1</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="109"/>
        <source>Klavesy</source>
        <translation>Keys</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="111"/>
        <source>Klavesa %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="115"/>
        <source>&amp;Zmenit...</source>
        <translation>&amp;Change...</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="116"/>
        <source>&amp;Odobrat</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="117"/>
        <source>&amp;Predvolene</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="118"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="119"/>
        <location filename="../okno_klaves.cpp" line="192"/>
        <source>Zrusit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="155"/>
        <source>Klavesa %1 uz patri akcii &quot;%2&quot;. Najprv ju zmen tam.</source>
        <translation>The key %1 already belongs to &quot;%2&quot;. Change it there first.</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="160"/>
        <source>Klavesa %1 patri polozke menu &quot;%2&quot;.</source>
        <translation>The key %1 belongs to the menu item &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="165"/>
        <source>Klavesa %1 uz patri akcii &quot;%2&quot;.</source>
        <translation>The key %1 already belongs to &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="191"/>
        <source>Stlac novu klavesu pre &quot;%1&quot;.</source>
        <translation>Press the new key for &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../okno_klaves.cpp" line="204"/>
        <source>Akcia &quot;%1&quot; nema ziadnu klavesu.</source>
        <translation>&quot;%1&quot; has no key.</translation>
    </message>
</context>
<context>
    <name>ToknoSkore</name>
    <message>
        <location filename="../okno_skore.cpp" line="27"/>
        <source>lahka</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="29"/>
        <source>tazka</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="31"/>
        <source>normalna</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="45"/>
        <location filename="../okno_skore.cpp" line="141"/>
        <source>bez zaznamu</source>
        <translation>no replay</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="45"/>
        <source>Zaznam tejto hry sa nenasiel.</source>
        <translation>This game&apos;s replay was not found.</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="47"/>
        <source>poskodeny zaznam</source>
        <translation>damaged replay</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="49"/>
        <source>Subor so zaznamom je prilis velky.</source>
        <translation>The replay file is too large.</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="54"/>
        <source>overene</source>
        <translation>verified</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="55"/>
        <source>Zaznam hry prehraty znova dava presne toto skore a level.</source>
        <translation>The game&apos;s replay, played again, gives exactly this score and level.</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="57"/>
        <source>nezhoduje sa</source>
        <translation>does not match</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="58"/>
        <source>Zaznam prehraty znova sa od tiku %1 rozchadza s hrou, ktoru zaznamenal: toto skore z neho nevyjde.</source>
        <translation>Played again, the replay parts from the game it recorded at tick %1: it does not give this score.</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="62"/>
        <source>Zaznam sa neda precitat (riadok %1).</source>
        <translation>The replay cannot be read (line %1).</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="64"/>
        <source>ina hra</source>
        <translation>another game</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="64"/>
        <source>Zaznam patri inej hre ako tato.</source>
        <translation>The replay belongs to another game than this one.</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="66"/>
        <source>ine pravidla</source>
        <translation>other rules</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="67"/>
        <source>Hra bola zaznamenana s inymi pravidlami (verzia %1).</source>
        <translation>The game was recorded with other rules (version %1).</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="108"/>
        <source>Najlepsie skore</source>
        <translation>Best scores</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="110"/>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="110"/>
        <source>Skore</source>
        <translation>Score</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="110"/>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="110"/>
        <source>Obtiaznost</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="110"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="110"/>
        <source>Zaznam</source>
        <translation>Replay</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="112"/>
        <source>Zaznam kazdej hry sa prehra znova: overene, ked da presne jej skore a level.</source>
        <translation>Each game&apos;s replay is played again: verified when it gives exactly its score and level.</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="113"/>
        <source>Zavriet</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="114"/>
        <source>&amp;Prehrat</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="115"/>
        <source>&amp;Tento pocitac</source>
        <translation>&amp;This computer</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="116"/>
        <source>&amp;Svet</source>
        <translation>&amp;World</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="136"/>
        <source>(bez mena)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <location filename="../okno_skore.cpp" line="141"/>
        <source>overuje sa...</source>
        <translation>checking...</translation>
    </message>
</context>
<context>
    <name>ToknoZaznamov</name>
    <message>
        <location filename="../okno_zaznamov.cpp" line="28"/>
        <source>koniec hry</source>
        <translation>game over</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="30"/>
        <source>nova hra</source>
        <translation>new game</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="32"/>
        <source>odchod z hry</source>
        <translation>quit</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="61"/>
        <source>Zaznamy hier</source>
        <translation>Recorded games</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="62"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="62"/>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="62"/>
        <source>Skore</source>
        <translation>Score</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="62"/>
        <source>Ako skoncila</source>
        <translation>How it ended</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="63"/>
        <source>&amp;Prehrat</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="64"/>
        <source>&amp;Ulozit ako...</source>
        <translation>&amp;Save as...</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="65"/>
        <source>&amp;Otvorit subor...</source>
        <translation>&amp;Open file...</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="66"/>
        <source>Zavriet</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="90"/>
        <source>poskodeny zaznam</source>
        <translation>damaged replay</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="123"/>
        <source>Ulozit zaznam ako</source>
        <translation>Save replay as</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="124"/>
        <source>Zaznamy hier (*.replay)</source>
        <translation>Game replays (*.replay)</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="133"/>
        <source>Zaznam sa nepodarilo ulozit do %1.</source>
        <translation>The replay could not be saved to %1.</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="138"/>
        <source>Otvorit zaznam hry</source>
        <translation>Open a game replay</translation>
    </message>
    <message>
        <location filename="../okno_zaznamov.cpp" line="140"/>
        <source>Zaznamy hier (*.replay);;Vsetky subory (*)</source>
        <translation>Game replays (*.replay);;All files (*)</translation>
    </message>
</context>
<context>
    <name>hraDoSveta</name>
    <message>
        <location filename="../hra_do_sveta.cpp" line="13"/>
        <source>Poslat aj do svetovej tabulky (na server %1 sa posle meno, skore a zaznam tejto hry)</source>
        <translation>Send it to the world&apos;s table too (your name, score and this game&apos;s replay go to the server %1)</translation>
    </message>
</context>
<context>
    <name>zaznamyHier</name>
    <message>
        <location filename="../zaznamy_hier.cpp" line="88"/>
        <source>Zaznam %1 sa neda prehrat: %2</source>
        <translation>The replay %1 cannot be played: %2</translation>
    </message>
    <message>
        <location filename="../zaznamy_hier.cpp" line="99"/>
        <source>Zaznam %1 sa neda prehrat (riadok %2): %3</source>
        <translation>The replay %1 cannot be played (line %2): %3</translation>
    </message>
</context>
</TS>
