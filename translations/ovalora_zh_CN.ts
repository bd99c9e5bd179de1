<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Pale red</source>
        <translation>淡红</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>淡橙</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>淡黄</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>淡绿</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>淡青</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>淡蓝</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>淡紫</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>淡洋红</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>浅红</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>浅橙</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>浅黄</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>浅绿</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>浅青</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>浅蓝</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>浅紫</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>浅洋红</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋红色</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>深红</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>深橙</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>深黄</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>深绿</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>深青</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>深蓝</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>深紫</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>深洋红</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>极深红</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>极深橙</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>极深黄</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>极深绿</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>极深青</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>极深蓝</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>极深紫</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>极深洋红</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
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
        <translation>黑色</translation>
    </message>
    <message>
        <source>Custom color %1, %2</source>
        <translation>自定义颜色 %1，%2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>规定自定义颜色(&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>基本颜色(&amp;B):</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>自定义颜色(&amp;C):</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>色调和饱和度</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新颜色</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>原颜色</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>色调(&amp;E):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>饱和度(&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>亮度(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>红(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>绿(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>蓝(&amp;U):</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>十六进制颜色值</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>十六进制(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>添加到自定义颜色(&amp;A)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>“添加到自定义颜色”会将颜色放在此处</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>饱和度 %1%</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>不是颜色</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>亮度色阶</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>所有自定义颜色均已设置：请选择要替换的颜色</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>从屏幕取色(&amp;P)</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>剪贴板中没有颜色</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>色域中的色调</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>色域中的饱和度</translation>
    </message>
</context>
<context>
    <name>ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>正在查找桌面门户</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>取色需要桌面门户，但没有可连接的会话总线</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>取色需要桌面门户，但无法连接会话总线</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>没有支持取色的桌面门户</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>此显示无法读取屏幕</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>另一个程序占用了指针，因此无法开始取色</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>另一个程序占用了键盘，因此无法开始取色</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown exception.</source>
        <translation>未知异常。</translation>
    </message>
    <message>
        <source>Exception of type %1.</source>
        <translation>类型为 %1 的异常。</translation>
    </message>
</context>
</TS>
