<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Pale red</source>
        <translation>薄い赤</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>薄いオレンジ</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>薄い黄</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>薄い緑</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>薄いシアン</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>薄い青</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>薄い紫</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>薄いマゼンタ</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>明るい赤</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>明るいオレンジ</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>明るい黄</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>明るい緑</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>明るいシアン</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>明るい青</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>明るい紫</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>明るいマゼンタ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>濃い赤</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>濃いオレンジ</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>濃い黄</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>濃い緑</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>濃いシアン</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>濃い青</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>濃い紫</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>濃いマゼンタ</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>非常に濃い赤</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>非常に濃いオレンジ</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>非常に濃い黄</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>非常に濃い緑</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>非常に濃いシアン</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>非常に濃い青</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>非常に濃い紫</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>非常に濃いマゼンタ</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>灰色 88%</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>灰色 75%</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>灰色 63%</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>灰色 50%</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>灰色 38%</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>灰色 25%</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Custom color %1, %2</source>
        <translation>作成した色 %1、%2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色の設定</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>色の作成(&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>基本色(&amp;B):</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>作成した色(&amp;C):</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>色合いと鮮やかさ</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新しい色</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>元の色</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>色合い(&amp;E):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色合い</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>鮮やかさ(&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>鮮やかさ</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>明るさ(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>赤(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>緑(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>青(&amp;U):</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>16 進数の色コード</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>16 進数(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>色の追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>「色の追加」でここに色が入ります</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>鮮やかさ %1%</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>色ではありません</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>明るさのスケール</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>すべての作成した色が設定済みです。置き換える色を選んでください</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>画面から色を取得(&amp;P)</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>クリップボードに色がありません</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>フィールドの色合い</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>フィールドの鮮やかさ</translation>
    </message>
</context>
<context>
    <name>ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>デスクトップ ポータルを探しています</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>色の取得にはデスクトップ ポータルが必要ですが、接続するセッション バスがありません</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>色の取得にはデスクトップ ポータルが必要ですが、セッション バスに接続できません</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>色の取得に対応したデスクトップ ポータルがありません</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>このディスプレイでは画面を読み取れません</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>別のプログラムがポインターを占有しているため、色の取得を開始できませんでした</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>別のプログラムがキーボードを占有しているため、色の取得を開始できませんでした</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown exception.</source>
        <translation>不明な例外が発生しました。</translation>
    </message>
    <message>
        <source>Exception of type %1.</source>
        <translation>%1 型の例外が発生しました。</translation>
    </message>
</context>
</TS>
