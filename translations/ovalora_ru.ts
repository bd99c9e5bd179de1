<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Custom color %1, %2</source>
        <translation>Пользовательский цвет %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>не задан</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>Определить пользовательские цвета (&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Основные цвета (&amp;B):</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>Пользовательские цвета (&amp;C):</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>HEX-код цвета</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>HEX-код (&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Взять цвет с экрана (&amp;P)</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>Это не цвет</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Тон и насыщенность</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>Шкала яркости</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>Тон (&amp;E):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>Нас (&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>Ярк (&amp;L):</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Красный (&amp;R):</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Зелёный (&amp;G):</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Синий (&amp;U):</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Добавить к пользовательским цветам (&amp;A)</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>Все пользовательские цвета заданы: выберите тот, который нужно заменить</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>В буфере обмена нет цвета</translation>
    </message>
    <message>
        <source>Pale red</source>
        <translation>Бледно-красный</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>Бледно-оранжевый</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>Бледно-жёлтый</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Бледно-зелёный</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>Бледно-голубой</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Бледно-синий</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>Бледно-фиолетовый</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>Бледно-пурпурный</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>Светло-красный</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Светло-оранжевый</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Светло-жёлтый</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Светло-зелёный</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>Светло-голубой</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Светло-синий</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>Светло-фиолетовый</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>Светло-пурпурный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Тёмно-красный</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>Тёмно-оранжевый</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Тёмно-жёлтый</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Тёмно-зелёный</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Тёмно-голубой</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>Тёмно-фиолетовый</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Тёмно-пурпурный</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>Очень тёмно-красный</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>Очень тёмно-оранжевый</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>Очень тёмно-жёлтый</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>Очень тёмно-зелёный</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>Очень тёмно-голубой</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>Очень тёмно-синий</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>Очень тёмно-фиолетовый</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>Очень тёмно-пурпурный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>Серый 88&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>Серый 75&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>Серый 63&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>Серый 50&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>Серый 38&#xa0;%</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>Серый 25&#xa0;%</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>«Добавить к пользовательским цветам» поместит цвет сюда</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>Насыщенность %1&#xa0;%</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>Тон в поле</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>Насыщенность в поле</translation>
    </message>
</context>
<context>
    <name>CustomControl</name>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Exception of type %1.</source>
        <translation>Исключение типа %1.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Неизвестное исключение.</translation>
    </message>
</context>
<context>
    <name>colorchoice::ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>Поиск портала рабочего стола</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>Чтобы взять цвет с экрана, нужен портал рабочего стола, а сеансовой шины для связи с ним нет</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>Чтобы взять цвет с экрана, нужен портал рабочего стола, а сеансовая шина недоступна</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>Чтобы взять цвет с экрана, нужен портал рабочего стола, который это умеет, а такого нет</translation>
    </message>
</context>
<context>
    <name>colorchoice::ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>Этот дисплей не позволяет считывать экран</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>Указатель захвачен другой программой, поэтому взять цвет не удалось</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>Клавиатура захвачена другой программой, поэтому взять цвет не удалось</translation>
    </message>
</context>
</TS>
