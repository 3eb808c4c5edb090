<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The texts only the page shows; what the desktop shows too is translated in app/preklady. -->
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>Stranka</name>
    <message><source>Bez adresy servera sa svetove skore zapnut nedaju.</source><translation>World scores cannot be switched on without a server&apos;s address.</translation></message>
    <message><source>Prehrat subor...</source><translation>Play a replay file...</translation></message>
    <message><source>Stranku zatvori prehliadac</source><translation>The browser closes the page</translation></message>
    <message><source>Jazyk / Language</source><translation>Jazyk / Language</translation></message>
    <message><source>Meno do tabulky:</source><translation>Name for the table:</translation></message>
    <message><source>Ulozeny</source><translation>Saved</translation></message>
    <message><source>Zivoty</source><translation>Lives</translation></message>
    <message><source>Dlzka</source><translation>Length</translation></message>
    <message><source>Ziadna hra este nebola nahrana.</source><translation>No game has been recorded yet.</translation></message>
    <message><source>V tabulke zatial nie je ziadna hra.</source><translation>No game is in the table yet.</translation></message>
    <message><source>Chyba</source><translation>Error</translation></message>
    <message><source>nie je na hostitelovi tejto stranky; otvor ho ako subor</source><translation>not on this page's host; open it as a file instead</translation></message>
    <message><source>Prehrat</source><translation>Play</translation></message>
    <message><source>neda sa overit</source><translation>cannot be checked</translation></message>
    <message><source>Stiahnut</source><translation>Download</translation></message>
    <message><source>%1 tikov</source><translation>%1 ticks</translation></message>
    <message><source>odchod</source><translation>left</translation></message>
    <message><source>Pohyb</source><translation>Move</translation></message>
    <message><source>Zmena zbrane</source><translation>Change weapon</translation></message>
    <message><source>Pouzit zbran</source><translation>Use weapon</translation></message>
    <message><source>DOTYK :</source><translation>TOUCH :</translation></message>
    <message><source>paka</source><translation>stick</translation></message>
    <message><source>Otoc telefon na sirku</source><translation>Turn the phone sideways</translation></message>
    <message><source>Nacitava sa...</source><translation>Loading...</translation></message>
    <message><source>F2 alebo dotyk: hra</source><translation>F2 or tap to play</translation></message>
    <message><source>Nauvik, hra pod vodou: zbieraj poklady, vyhni sa pyranam.</source><translation>Nauvik, an underwater game: collect treasures, keep away from piranhas.</translation></message>
    <message><source>Hra sa neda zaradit na odoslanie do svetovej tabulky: %1</source><translation>The game cannot be queued for the world's table: %1</translation></message>
    <message><source>Tento prehliadac</source><translation>This browser</translation></message>
    <message><source>Svet</source><translation>World</translation></message>
    <message><source>Moje odoslane hry</source><translation>My games sent</translation></message>
    <message><source>Ziadne overene skore.</source><translation>No verified scores yet.</translation></message>
    <message><source>Server %1 odpovedal chybou HTTP %2.</source><translation>The server %1 answered with the error HTTP %2.</translation></message>
</context>
</TS>
