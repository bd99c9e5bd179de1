<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Pale red</source>
        <translation>Blassrot</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>Blassorange</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>Blassgelb</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>Blasscyan</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>Blassviolett</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>Blassmagenta</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>Hellviolett</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>Hellmagenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>Sehr dunkles Rot</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>Sehr dunkles Orange</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>Sehr dunkles Gelb</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>Sehr dunkles Grün</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>Sehr dunkles Cyan</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>Sehr dunkles Blau</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>Sehr dunkles Violett</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>Sehr dunkles Magenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>Grau 88&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>Grau 75&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>Grau 63&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>Grau 50&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>Grau 38&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>Grau 25&#xa0;%</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Custom color %1, %2</source>
        <translation>Benutzerdefinierte Farbe %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>nicht festgelegt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>Farben &amp;definieren &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Grundfarben:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>Benutzerdefinierte &amp;Farben:</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Ursprünglich</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Gr&amp;ün:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Blau:</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Hexadezimaler Farbwert</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>He&amp;xwert:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Zu benutzerdefinierten Farben hinzufügen</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>„Zu benutzerdefinierten Farben hinzufügen“ legt die Farbe hier ab</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>Sättigung %1&#xa0;%</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>Helligkeitsskala</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>Alle benutzerdefinierten Farben sind belegt: Wählen Sie die zu ersetzende Farbe</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Farbe vom Bildschirm &amp;aufnehmen</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>Die Zwischenablage enthält keine Farbe</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>Farbton im Feld</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>Sättigung im Feld</translation>
    </message>
</context>
<context>
    <name>ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>Desktop-Portal wird gesucht</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>Zum Aufnehmen einer Farbe ist das Desktop-Portal nötig, und es gibt keinen Sitzungsbus, um es zu erreichen</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>Zum Aufnehmen einer Farbe ist das Desktop-Portal nötig, und der Sitzungsbus ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>Zum Aufnehmen einer Farbe ist ein Desktop-Portal nötig, das es anbietet, und es gibt keines</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>Diese Anzeige erlaubt kein Auslesen des Bildschirms</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>Ein anderes Programm hält den Mauszeiger, daher konnte das Aufnehmen nicht beginnen</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>Ein anderes Programm hält die Tastatur, daher konnte das Aufnehmen nicht beginnen</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown exception.</source>
        <translation>Unbekannte Ausnahme.</translation>
    </message>
    <message>
        <source>Exception of type %1.</source>
        <translation>Ausnahme vom Typ %1.</translation>
    </message>
</context>
</TS>
