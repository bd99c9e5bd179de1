<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Custom color %1, %2</source>
        <translation>Color personalizado %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definir colores personalizados &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colores &amp;básicos:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>&amp;Colores personalizados:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Color hexadecimal</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>He&amp;xadecimal:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Tomar un color de la &amp;pantalla</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>No es un color</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Tono y saturación</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>Escala de luminosidad</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosidad:</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Az&amp;ul:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Añadir a los colores personalizados</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>Todos los colores personalizados están definidos: elija el que quiere reemplazar</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>El portapapeles no contiene ningún color</translation>
    </message>
    <message>
        <source>Pale red</source>
        <translation>Rojo pálido</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>Naranja pálido</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>Amarillo pálido</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Verde pálido</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>Cian pálido</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Azul pálido</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>Violeta pálido</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>Magenta pálido</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>Rojo claro</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Naranja claro</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Amarillo claro</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>Cian claro</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>Violeta claro</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>Magenta claro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>Naranja oscuro</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Amarillo oscuro</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Cian oscuro</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>Violeta oscuro</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Magenta oscuro</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>Rojo muy oscuro</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>Naranja muy oscuro</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>Amarillo muy oscuro</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>Verde muy oscuro</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>Cian muy oscuro</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>Azul muy oscuro</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>Violeta muy oscuro</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>Magenta muy oscuro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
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
        <translation>Negro</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>«Añadir a los colores personalizados» pone el color aquí</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>Saturación %1&#xa0;%</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>Tono del campo</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>Saturación del campo</translation>
    </message>
</context>
<context>
    <name>CustomControl</name>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Exception of type %1.</source>
        <translation>Excepción de tipo %1.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Excepción desconocida.</translation>
    </message>
</context>
<context>
    <name>colorchoice::ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>Buscando el portal del escritorio</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>Para tomar un color se necesita el portal del escritorio, y no hay ningún bus de sesión para llegar a él</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>Para tomar un color se necesita el portal del escritorio, y no se puede acceder al bus de sesión</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>Para tomar un color se necesita un portal del escritorio que lo ofrezca, y no hay ninguno</translation>
    </message>
</context>
<context>
    <name>colorchoice::ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>Esta pantalla no permite leer su contenido</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>Otro programa tiene el puntero, así que no se pudo empezar a tomar el color</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>Otro programa tiene el teclado, así que no se pudo empezar a tomar el color</translation>
    </message>
</context>
</TS>
