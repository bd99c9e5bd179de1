<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Custom color %1, %2</source>
        <translation>Özel renk %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>ayarlanmamış</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>Özel &amp;Renkleri Tanımla &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Temel renkler:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>&amp;Özel renkler:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Hex renk kodu</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>He&amp;x kodu:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Ekran Rengini &amp;Seç</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>Renk değil</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Ton ve doygunluk</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>Parlaklık ölçeği</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>T&amp;on:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Doyg:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Parlaklık:</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Kırmızı:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Yeşil:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Mavi:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Özel Renklere &amp;Ekle</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>Tüm özel renkler ayarlı: değiştirilecek olanı seçin</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>Panoda renk yok</translation>
    </message>
    <message>
        <source>Pale red</source>
        <translation>Soluk kırmızı</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>Soluk turuncu</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>Soluk sarı</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Soluk yeşil</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>Soluk camgöbeği</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Soluk mavi</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>Soluk mor</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>Soluk macenta</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>Açık kırmızı</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Açık turuncu</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Açık sarı</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Açık yeşil</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>Açık camgöbeği</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Açık mavi</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>Açık mor</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>Açık macenta</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Macenta</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Koyu kırmızı</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>Koyu turuncu</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Koyu sarı</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Koyu yeşil</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Koyu camgöbeği</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Koyu mavi</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>Koyu mor</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Koyu macenta</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>Çok koyu kırmızı</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>Çok koyu turuncu</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>Çok koyu sarı</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>Çok koyu yeşil</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>Çok koyu camgöbeği</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>Çok koyu mavi</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>Çok koyu mor</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>Çok koyu macenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>Gri %88</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>Gri %75</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>Gri %63</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>Gri %50</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>Gri %38</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>Gri %25</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>“Özel Renklere Ekle” rengi buraya koyar</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>Doygunluk %%1</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>Alanın tonu</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>Alanın doygunluğu</translation>
    </message>
</context>
<context>
    <name>CustomControl</name>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Exception of type %1.</source>
        <translation>%1 türünde özel durum.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Bilinmeyen özel durum.</translation>
    </message>
</context>
<context>
    <name>colorchoice::ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>Masaüstü portalı aranıyor</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>Ekrandan renk seçmek için masaüstü portalı gerekir ve ona ulaşacak oturum veri yolu yok</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>Ekrandan renk seçmek için masaüstü portalı gerekir ve oturum veri yoluna ulaşılamıyor</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>Ekrandan renk seçmek için bunu sunan bir masaüstü portalı gerekir ve hiçbiri yok</translation>
    </message>
</context>
<context>
    <name>colorchoice::ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>Bu ekran, içeriğinin okunmasına izin vermiyor</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>İşaretçi başka bir programın elinde olduğundan renk seçmeye başlanamadı</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>Klavye başka bir programın elinde olduğundan renk seçmeye başlanamadı</translation>
    </message>
</context>
</TS>
