<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Custom color %1, %2</source>
        <translation>צבע מותאם אישית %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>לא מוגדר</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>הגדרת צבעים מותאמים אישית (&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>צבעים בסיסיים (&amp;B):</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>צבעים מותאמים אישית (&amp;C):</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>מקורי</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>צבע בקוד הקסדצימלי</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>הקסדצימלי (&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>בחר צבע מסך (&amp;P)</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>אינו צבע</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>גוון ורוויה</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>סרגל בהירות</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>גוון (&amp;E):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>גוון</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>רוויה (&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>רוויה</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>בהירות (&amp;L):</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>בהירות</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>אדום (&amp;R):</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>ירוק (&amp;G):</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>כחול (&amp;U):</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>הוסף לצבעים מותאמים אישית (&amp;A)</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>כל הצבעים המותאמים אישית מוגדרים: בחר את הצבע שיש להחליף</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>אין צבע בלוח העריכה</translation>
    </message>
    <message>
        <source>Pale red</source>
        <translation>אדום חיוור</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>כתום חיוור</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>צהוב חיוור</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>ירוק חיוור</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>ציאן חיוור</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>כחול חיוור</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>סגול חיוור</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>מגנטה חיוור</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>אדום בהיר</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>כתום בהיר</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>צהוב בהיר</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>ירוק בהיר</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>ציאן בהיר</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>כחול בהיר</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>סגול בהיר</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>מגנטה בהיר</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>כתום</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>ציאן</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>מגנטה</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>אדום כהה</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>כתום כהה</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>צהוב כהה</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>ירוק כהה</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>ציאן כהה</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>כחול כהה</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>סגול כהה</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>מגנטה כהה</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>אדום כהה מאוד</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>כתום כהה מאוד</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>צהוב כהה מאוד</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>ירוק כהה מאוד</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>ציאן כהה מאוד</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>כחול כהה מאוד</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>סגול כהה מאוד</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>מגנטה כהה מאוד</translation>
    </message>
    <message>
        <source>White</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>אפור 88%</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>אפור 75%</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>אפור 63%</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>אפור 50%</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>אפור 38%</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>אפור 25%</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>&quot;הוסף לצבעים מותאמים אישית&quot; ישים את הצבע כאן</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>רוויה %1%</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>גוון בשדה</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>רוויה בשדה</translation>
    </message>
</context>
<context>
    <name>CustomControl</name>
    <message>
        <source>Ellipse</source>
        <translation>אליפסה</translation>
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
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Exception of type %1.</source>
        <translation>חריגה מסוג %1.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>חריגה לא ידועה.</translation>
    </message>
</context>
<context>
    <name>colorchoice::ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>מחפש את פורטל שולחן העבודה</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>בחירת צבע מהמסך דורשת את פורטל שולחן העבודה, ואין אפיק הפעלה שדרכו אפשר להגיע אליו</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>בחירת צבע מהמסך דורשת את פורטל שולחן העבודה, ולא ניתן להגיע לאפיק ההפעלה</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>בחירת צבע מהמסך דורשת פורטל שולחן עבודה שמציע אותה, ואין כזה</translation>
    </message>
</context>
<context>
    <name>colorchoice::ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>תצוגה זו אינה מאפשרת לקרוא את המסך</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>תוכנית אחרת מחזיקה את הסמן, ולכן לא ניתן היה להתחיל בבחירת הצבע</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>תוכנית אחרת מחזיקה את המקלדת, ולכן לא ניתן היה להתחיל בבחירת הצבע</translation>
    </message>
</context>
</TS>
