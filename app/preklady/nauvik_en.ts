<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../about.cpp" line="19"/>
        <source>V hre ide o zbieranie pokladov. V kazdom levely musis pozbierat vsetky poklady aby si sa dostal do </source>
        <translation>The game is about collecting treasures. In every level you must collect all the treasures to get to </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="23"/>
        <source>dalsieho. V tom ti zabranuju rozne prekazky, a najma drave pyrane ktore nemaju nic na praci iba ta pozierat. </source>
        <translation>the next one. Obstacles stand in your way, above all the greedy piranhas that have nothing better to do than eat you. </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="27"/>
        <source>Ale to iba ak ta uvidia. Ryba ta nevidi skrz prekazku. Takze sa za nu mozes skryt. Hra konci po vycerpani </source>
        <translation>But only if they see you. A fish cannot see you through a rock, so you can hide behind one. The game ends when </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="31"/>
        <source>vsetkych zivotov.</source>
        <translation>all your lives are used up.</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="32"/>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="33"/>
        <source>V boji proti dravym rybam ti pomahaju tieto zbrane :</source>
        <translation>These weapons help you fight the greedy fish :</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="34"/>
        <source>neviditelnost, pocas zapnutia ta pyrane ignoruju</source>
        <translation>invisibility, while it is on the piranhas ignore you</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="35"/>
        <source>harpuna, mozes postrielat ryby, ale pozor, pocet ryb v levely ostava rovnaky</source>
        <translation>harpoon, you can shoot fish, but beware, the number of fish in a level stays the same</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="39"/>
        <source>Pocas potapania ti klesa kyslik, mozes si ho doplnit ak sa vyplavis nad hladinu po jeho vycerpani ti klesa </source>
        <translation>While you dive your oxygen runs down, you can refill it by coming up above the surface; once it is gone your </translation>
    </message>
    <message>
        <location filename="../about.cpp" line="43"/>
        <source>zivotna energia. Ale neboj mozes si ju doplnit v lodi.</source>
        <translation>energy runs down. But don&apos;t worry, you can refill it in the boat.</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="45"/>
        <source>Tak teraz uz hor sa do hry!!</source>
        <translation>And now, into the game!!</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="47"/>
        <source>OVLADANIE :</source>
        <translation>CONTROLS :</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="49"/>
        <source> pohyb : SIPKY</source>
        <translation> move : ARROWS</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="51"/>
        <source> menienie zbrani : CTRL</source>
        <translation> change weapon : CTRL</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="53"/>
        <source> aktivovanie zbrane/</source>
        <translation> use weapon/</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="54"/>
        <source> zobranie/zahodenie : MEDZERNIK</source>
        <translation> pick up/drop : SPACE</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="55"/>
        <source> pokladu</source>
        <translation> treasure</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="57"/>
        <source> pohyb aj : H J K L, numericka klavesnica 8 2 4 6</source>
        <translation> move also : H J K L, numeric keypad 8 2 4 6</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="58"/>
        <source> aktivovanie zbrane aj : Z</source>
        <translation> use weapon also : Z</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="59"/>
        <source> nova hra : F2</source>
        <translation> new game : F2</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="60"/>
        <source> pauza : ESC</source>
        <translation> pause : ESC</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="61"/>
        <source> hrac vidi za prekazky : F5</source>
        <translation> player sees behind obstacles : F5</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="62"/>
        <source> ukazat FPS : F</source>
        <translation> show FPS : F</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="63"/>
        <source> cela obrazovka : F11 alebo ALT+ENTER</source>
        <translation> full screen : F11 or ALT+ENTER</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="64"/>
        <source> zvuk zapnut/vypnut : M</source>
        <translation> sound on/off : M</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="65"/>
        <source> obtiaznost lahka/normalna/tazka : ALT+1/ALT+2/ALT+3</source>
        <translation> difficulty easy/normal/hard : ALT+1/ALT+2/ALT+3</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="66"/>
        <source> koniec : CTRL+X</source>
        <translation> quit : CTRL+X</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="68"/>
        <source>GAMEPAD :</source>
        <translation>GAMEPAD :</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="70"/>
        <source> pohyb : lava packa alebo smerovy kriz</source>
        <translation> move : left stick or d-pad</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="71"/>
        <source> aktivovanie zbrane : A</source>
        <translation> use weapon, pick up/drop treasure : A</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="72"/>
        <source> menienie zbrani : B alebo X</source>
        <translation> change weapon : B or X</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="73"/>
        <source> pauza : START</source>
        <translation> pause : START</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="74"/>
        <source> nova hra : BACK</source>
        <translation> new game : BACK</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="174"/>
        <source>Hrac</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="175"/>
        <source>Pyrana</source>
        <translation>Piranha</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="176"/>
        <source>Mala neskodna ryba</source>
        <translation>Small harmless fish</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="177"/>
        <source>Velka neskodna ryba</source>
        <translation>Big harmless fish</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="178"/>
        <source>Poklad</source>
        <translation>Treasure</translation>
    </message>
    <message>
        <location filename="../about.cpp" line="179"/>
        <source>Lod</source>
        <translation>Boat</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../nauvik.cpp" line="134"/>
        <location filename="../nauvik_okno.cpp" line="258"/>
        <source>LEVEL</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="134"/>
        <location filename="../nauvik_okno.cpp" line="258"/>
        <source>STRATA ZIVOTA</source>
        <translation>LIFE LOST</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="135"/>
        <location filename="../nauvik_okno.cpp" line="259"/>
        <source>KONIEC HRY</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="135"/>
        <location filename="../nauvik_okno.cpp" line="259"/>
        <source>SKORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="136"/>
        <location filename="../nauvik_okno.cpp" line="260"/>
        <source>PAUZA</source>
        <translation>PAUSED</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="224"/>
        <source>Koniec hry</source>
        <translation>Game over</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="225"/>
        <source>KONIEC HRY: %1 bodov, level %2.
Meno do tabulky:</source>
        <translation>GAME OVER: %1 points, level %2.
Name for the table:</translation>
    </message>
    <message>
        <location filename="../nauvik.cpp" line="255"/>
        <source>No game has been recorded yet.</source>
        <translation>No game has been recorded yet.</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="240"/>
        <source>Hra</source>
        <translation>Game</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="240"/>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="240"/>
        <source>pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="242"/>
        <source>Nova</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="243"/>
        <source>Prehrat poslednu hru</source>
        <translation>Replay the last game</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="244"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="245"/>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="246"/>
        <source>Hrac vidi za prekazky</source>
        <translation>Player sees behind obstacles</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="248"/>
        <source>obtiaznost</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="249"/>
        <source>lahka</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="250"/>
        <source>normalna</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="251"/>
        <source>tazka</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="252"/>
        <source>Ukazat FPS</source>
        <translation>Show FPS</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="253"/>
        <source>Velkost</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="254"/>
        <source>Na celu obrazovku</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="255"/>
        <source>Oznamy na obrazovke</source>
        <translation>On-screen notices</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="256"/>
        <source>Pauza ked je okno neaktivne</source>
        <translation>Pause when the window is inactive</translation>
    </message>
    <message>
        <location filename="../nauvik_okno.cpp" line="257"/>
        <source>O Hre</source>
        <translation>About the game</translation>
    </message>
</context>
</TS>
