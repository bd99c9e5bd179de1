<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Custom color %1, %2</source>
        <translation>Cor personalizada %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>não definida</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definir cores personalizadas &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Cores &amp;básicas:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>&amp;Cores personalizadas:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Cor hexadecimal</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>He&amp;xa:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Selecionar c&amp;or na tela</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>Não é uma cor</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Tom e saturação</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>Escala de luminosidade</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Tom:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lum:</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosidade</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Ve&amp;rmelho:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>Todas as cores personalizadas estão definidas: escolha a que será substituída</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>A área de transferência não contém nenhuma cor</translation>
    </message>
    <message>
        <source>Pale red</source>
        <translation>Vermelho pálido</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>Laranja pálido</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>Amarelo pálido</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Verde pálido</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>Ciano pálido</translation>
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
        <translation>Vermelho claro</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Laranja claro</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Amarelo claro</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>Ciano claro</translation>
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
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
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
        <translation>Vermelho escuro</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>Laranja escuro</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Amarelo escuro</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde escuro</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Ciano escuro</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Azul escuro</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>Violeta escuro</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Magenta escuro</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>Vermelho muito escuro</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>Laranja muito escuro</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>Amarelo muito escuro</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>Verde muito escuro</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>Ciano muito escuro</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>Azul muito escuro</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>Violeta muito escuro</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>Magenta muito escuro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>Cinza 88%</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>Cinza 75%</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>Cinza 63%</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>Cinza 50%</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>Cinza 38%</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>Cinza 25%</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>“Adicionar às cores personalizadas” coloca a cor aqui</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>Saturação %1%</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>Tom do campo</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>Saturação do campo</translation>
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
        <translation>OK</translation>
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
        <translation>Exceção do tipo %1.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Exceção desconhecida.</translation>
    </message>
</context>
<context>
    <name>colorchoice::ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>Procurando o portal da área de trabalho</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>Selecionar uma cor na tela requer o portal da área de trabalho, e não há barramento de sessão para alcançá-lo</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>Selecionar uma cor na tela requer o portal da área de trabalho, e o barramento de sessão está inacessível</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>Selecionar uma cor na tela requer um portal da área de trabalho que permita isso, e não há nenhum</translation>
    </message>
</context>
<context>
    <name>colorchoice::ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>Esta tela não permite ler o seu conteúdo</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>Outro programa está com o ponteiro, por isso não foi possível começar a selecionar a cor</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>Outro programa está com o teclado, por isso não foi possível começar a selecionar a cor</translation>
    </message>
</context>
</TS>
