<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Pale red</source>
        <translation>أحمر باهت</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>برتقالي باهت</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>أصفر باهت</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>أخضر باهت</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>سماوي باهت</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>أزرق باهت</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>بنفسجي باهت</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>أرجواني باهت</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>أحمر فاتح</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>برتقالي فاتح</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>أصفر فاتح</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>سماوي فاتح</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>بنفسجي فاتح</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>أرجواني فاتح</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>أحمر داكن</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>برتقالي داكن</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>أصفر داكن</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>أخضر داكن</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>سماوي داكن</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>بنفسجي داكن</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>أرجواني داكن</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>أحمر داكن جدًا</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>برتقالي داكن جدًا</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>أصفر داكن جدًا</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>أخضر داكن جدًا</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>سماوي داكن جدًا</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>أزرق داكن جدًا</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>بنفسجي داكن جدًا</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>أرجواني داكن جدًا</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>رمادي ٨٨٪</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>رمادي ٧٥٪</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>رمادي ٦٣٪</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>رمادي ٥٠٪</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>رمادي ٣٨٪</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>رمادي ٢٥٪</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Custom color %1, %2</source>
        <translation>اللون المخصص %L1، %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>غير معيّن</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translatorcomment>Written &lt;&lt; so that the arrows point left, towards the second form, which opens on the left in a right-to-left layout.</translatorcomment>
        <translation>تعريف الألوان المخصصة (&amp;D) &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>الألوان الأساسية (&amp;B):</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>الألوان المخصصة (&amp;C):</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>درجة اللون والتشبع</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>New</source>
        <translation>الجديد</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>درجة اللون (&amp;E):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>درجة اللون</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>التشبع (&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>الإضاءة (&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>أحمر (&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>أخضر (&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>أزرق (&amp;U):</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>اللون بالنظام السداسي العشري</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>سداسي عشري (&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>إضافة إلى الألوان المخصصة (&amp;A)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>يضع «إضافة إلى الألوان المخصصة» اللون هنا</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>التشبع %1٪</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>ليس لونًا</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>مقياس الإضاءة</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>جميع الألوان المخصصة معيّنة: اختر اللون المراد استبداله</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>التقاط لون من الشاشة (&amp;P)</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>لا تحوي الحافظة لونًا</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>درجة لون الحقل</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>تشبع الحقل</translation>
    </message>
</context>
<context>
    <name>ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>جارٍ البحث عن بوابة سطح المكتب</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>يحتاج التقاط اللون إلى بوابة سطح المكتب، ولا يوجد ناقل جلسة للوصول إليها</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>يحتاج التقاط اللون إلى بوابة سطح المكتب، وتعذّر الوصول إلى ناقل الجلسة</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>يحتاج التقاط اللون إلى بوابة سطح مكتب توفّره، ولا توجد بوابة كهذه</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>لا يتيح هذا العرض قراءة الشاشة</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>يستحوذ برنامج آخر على المؤشر، لذا تعذّر بدء التقاط اللون</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>يستحوذ برنامج آخر على لوحة المفاتيح، لذا تعذّر بدء التقاط اللون</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown exception.</source>
        <translation>استثناء غير معروف.</translation>
    </message>
    <message>
        <source>Exception of type %1.</source>
        <translation>استثناء من النوع %1.</translation>
    </message>
</context>
</TS>
