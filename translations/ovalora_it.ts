<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Custom color %1, %2</source>
        <translation>Colore personalizzato %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definisci colori personalizzati &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colori di &amp;base:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>&amp;Colori personalizzati:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Iniziale</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Colore esadecimale</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>&amp;Esadecimale:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Preleva un colore dallo schermo</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>Non è un colore</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Tinta e saturazione</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>Scala di luminosità</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Tinta:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lum:</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rosso:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;u:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Aggiungi ai colori personalizzati</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>Tutti i colori personalizzati sono impostati: scegli quello da sostituire</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>Gli appunti non contengono alcun colore</translation>
    </message>
    <message>
        <source>Pale red</source>
        <translation>Rosso pallido</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>Arancione pallido</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>Giallo pallido</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Verde pallido</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>Ciano pallido</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Blu pallido</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>Viola pallido</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>Magenta pallido</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>Rosso chiaro</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Arancione chiaro</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Giallo chiaro</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Verde chiaro</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>Ciano chiaro</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Blu chiaro</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>Viola chiaro</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>Magenta chiaro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rosso scuro</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>Arancione scuro</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Giallo scuro</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde scuro</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Ciano scuro</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Blu scuro</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>Viola scuro</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Magenta scuro</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>Rosso molto scuro</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>Arancione molto scuro</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>Giallo molto scuro</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>Verde molto scuro</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>Ciano molto scuro</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>Blu molto scuro</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>Viola molto scuro</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>Magenta molto scuro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>Grigio 88%</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>Grigio 75%</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>Grigio 63%</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>Grigio 50%</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>Grigio 38%</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>Grigio 25%</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>«Aggiungi ai colori personalizzati» mette qui il colore</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>Saturazione %1%</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>Tinta del campo</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>Saturazione del campo</translation>
    </message>
</context>
<context>
    <name>CustomControl</name>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Exception of type %1.</source>
        <translation>Eccezione di tipo %1.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Eccezione sconosciuta.</translation>
    </message>
</context>
<context>
    <name>colorchoice::ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>Ricerca del portale del desktop</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>Per prelevare un colore serve il portale del desktop, e non c&apos;è un bus di sessione per raggiungerlo</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>Per prelevare un colore serve il portale del desktop, e il bus di sessione non è raggiungibile</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>Per prelevare un colore serve un portale del desktop che lo permetta, e non ce n&apos;è nessuno</translation>
    </message>
</context>
<context>
    <name>colorchoice::ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>Questo display non permette di leggere lo schermo</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>Un altro programma tiene il puntatore, quindi non è stato possibile iniziare a prelevare il colore</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>Un altro programma tiene la tastiera, quindi non è stato possibile iniziare a prelevare il colore</translation>
    </message>
</context>
</TS>
