<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Custom color %1, %2</source>
        <translation>사용자 정의 색상 %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>사용자 정의 색상 만들기(&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>기본 색상(&amp;B):</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>사용자 정의 색상(&amp;C):</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 색</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>원래 색</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>16진수 색상 코드</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>16진수(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>화면 색상 선택(&amp;P)</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>색상이 아닙니다</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>색상과 채도</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>명도 막대</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>색상(&amp;E):</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>채도(&amp;S):</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>명도(&amp;L):</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>명도</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>빨강(&amp;R):</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>녹색(&amp;G):</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>파랑(&amp;U):</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>사용자 정의 색상에 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>모든 사용자 정의 색상이 설정되어 있습니다. 바꿀 색상을 선택하세요</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>클립보드에 색상이 없습니다</translation>
    </message>
    <message>
        <source>Pale red</source>
        <translation>연한 빨강</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>연한 주황</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>연한 노랑</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>연한 녹색</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>연한 청록</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>연한 파랑</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>연한 보라</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>연한 자홍</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>밝은 빨강</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>밝은 주황</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>밝은 노랑</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>밝은 녹색</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>밝은 청록</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>밝은 파랑</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>밝은 보라</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>밝은 자홍</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>어두운 빨강</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>어두운 주황</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>어두운 노랑</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>어두운 녹색</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>어두운 청록</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>어두운 파랑</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>어두운 보라</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>어두운 자홍</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>아주 어두운 빨강</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>아주 어두운 주황</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>아주 어두운 노랑</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>아주 어두운 녹색</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>아주 어두운 청록</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>아주 어두운 파랑</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>아주 어두운 보라</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>아주 어두운 자홍</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>회색 88%</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>회색 75%</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>회색 63%</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>회색 50%</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>회색 38%</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>회색 25%</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>&apos;사용자 정의 색상에 추가&apos;를 누르면 여기에 색상이 들어갑니다</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>채도 %1%</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>필드의 색상</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>필드의 채도</translation>
    </message>
</context>
<context>
    <name>CustomControl</name>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Exception of type %1.</source>
        <translation>%1 유형의 예외입니다.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>알 수 없는 예외입니다.</translation>
    </message>
</context>
<context>
    <name>colorchoice::ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>데스크톱 포털을 찾는 중</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>화면 색상을 선택하려면 데스크톱 포털이 필요하지만, 연결할 세션 버스가 없습니다</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>화면 색상을 선택하려면 데스크톱 포털이 필요하지만, 세션 버스에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>화면 색상 선택을 지원하는 데스크톱 포털이 없습니다</translation>
    </message>
</context>
<context>
    <name>colorchoice::ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>이 디스플레이에서는 화면을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>다른 프로그램이 포인터를 잡고 있어 화면 색상 선택을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>다른 프로그램이 키보드를 잡고 있어 화면 색상 선택을 시작할 수 없습니다</translation>
    </message>
</context>
</TS>
