<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Pale red</source>
        <translation>Rouge pâle</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>Orange pâle</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>Jaune pâle</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Vert pâle</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>Cyan pâle</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Bleu pâle</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>Violet pâle</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>Magenta pâle</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Orange clair</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Jaune clair</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>Cyan clair</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>Violet clair</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>Magenta clair</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>Orange foncé</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Cyan foncé</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>Violet foncé</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Magenta foncé</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>Rouge très foncé</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>Orange très foncé</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>Jaune très foncé</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>Vert très foncé</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>Cyan très foncé</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>Bleu très foncé</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>Violet très foncé</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>Magenta très foncé</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>Gris 88&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>Gris 75&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>Gris 63&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>Gris 50&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>Gris 38&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>Gris 25&#xa0;%</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Custom color %1, %2</source>
        <translation>Couleur personnalisée %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>non définie</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Définir les couleurs personnalisées &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Couleurs de &amp;base&#xa0;:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>Couleurs &amp;personnalisées&#xa0;:</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Teinte et saturation</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initiale</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;eu&#xa0;:</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Couleur hexadécimale</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>He&amp;xa&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>«&#xa0;Ajouter aux couleurs personnalisées&#xa0;» place la couleur ici</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>Saturation %1&#xa0;%</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>Pas une couleur</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>Échelle de luminosité</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>Toutes les couleurs personnalisées sont définies&#xa0;: choisissez celle à remplacer</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Prélever à l&apos;é&amp;cran</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>Le presse-papiers ne contient aucune couleur</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>Teinte du champ</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>Saturation du champ</translation>
    </message>
</context>
<context>
    <name>ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>Recherche du portail de bureau</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>Prélever une couleur demande le portail de bureau, et aucun bus de session ne permet de l&apos;atteindre</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>Prélever une couleur demande le portail de bureau, et le bus de session est injoignable</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>Prélever une couleur demande un portail de bureau qui le permette, et il n&apos;y en a aucun</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>Cet affichage ne permet pas de lire l&apos;écran</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>Un autre programme retient le pointeur, le prélèvement n&apos;a donc pas pu commencer</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>Un autre programme retient le clavier, le prélèvement n&apos;a donc pas pu commencer</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown exception.</source>
        <translation>Exception inconnue.</translation>
    </message>
    <message>
        <source>Exception of type %1.</source>
        <translation>Exception de type %1.</translation>
    </message>
</context>
</TS>
