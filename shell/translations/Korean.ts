<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Tessaly 정보</translation>
    </message>
    <message>
        <source>Tessaly </source>
        <translation>Tessaly </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CDlgVMSM</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>가져오기...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Tessaly 설정 (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>설정을 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>설정 파일 %1을(를) 가져오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>이 프린터의 펌웨어가 지원하지 않아 파일의 다음 설정은 적용되지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>기본 글꼴</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>글꼴 A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>글꼴 B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>글꼴 C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>2바이트 글꼴 모드</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>인쇄 농도</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>인쇄 속도</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>기본 코드 페이지</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation>용도 :</translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation>용지 없음 경고음 :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>배터리 부족 경고음 :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>자동 전원 끄기 시간 :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>분 (0~90 예: 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>절전 모드 시간 :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>초 (0, 10~255 예: 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>절취 위치 :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>단위 (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR 트리거 :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>양의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>%1에서 %2 사이의 정수를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>직렬 인터페이스 설정</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>전송 속도 :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>데이터 비트 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>패리티 :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>정지 비트 :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Bluetooth 인터페이스 설정</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Bluetooth 설정 사용</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>인증 및 암호화</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>연결 모드</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>PIN 코드</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>BLE 모드 사용</translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (예: &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>MSR 고급 설정</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>센티널 옵션</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>고정 센티널</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>가변 센티널</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>트랙%1 시작 코드</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>트랙%1 종료 코드</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>16진수 형식이 올바르지 않습니다!!</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>센티널 길이가 10을 초과합니다 ( 범위: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>센티널 값이 올바르지 않습니다 (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>펌웨어 다운로드 관리자</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>다운로드 진행률</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>상태 : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> 펌웨어 파일을 다운로드할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>펌웨어를 다운로드하는 중입니다... 프린터 전원을 끄지 마십시오!!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>다운로드 시작</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>펌웨어 파일(*.fls)을 선택하십시오. </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>펌웨어 파일(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>펌웨어 다운로드 준비 완료.</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>펌웨어를 다운로드했습니다!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>펌웨어 다운로드가 끝났습니다. 프린터를 다시 시작하십시오!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>오류 : 파일을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>오류 : 펌웨어 파일이 비어 있습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>오류 : 파일이 %1 MiB보다 커서 펌웨어 이미지일 수 없습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>오류 : 포트를 열 수 없습니다! 프린터를 확인하십시오</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>오류 : 전송에 실패했습니다!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 이미지 관리자</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>이미지 목록</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>이미지 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>자동 주소 지정</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>색 범위 변경</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>밝기 </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV 이미지 목록</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>NV 이미지 영역이 부족합니다!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;이미지: %1/%2 - 메모리: %3/%4 (바이트)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>이미지 목록에는 최대 %1개의 이미지를 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>이미지 파일을 불러오지 못했습니다!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>선택된 BMP 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>선택한 항목을 모두 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>이미지 다운로드를 취소했습니다.</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>주소를 선택하십시오!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>이미지 목록이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>이미지 파일을 더 이상 비트맵으로 불러올 수 없습니다. 파일이 이동, 삭제 또는 변경되었습니다.</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>이미지가 너무 커서 하나의 키 코드로 저장할 수 없습니다(최대 65524바이트, 예: 832도트 전체 폭에서 630행).</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>이미지를 인쇄 폭에 맞게 조정할 수 없습니다(행이 없거나 65535행을 넘게 됩니다).</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>한 번에 다운로드하기에는 이미지가 너무 많습니다(최대 255개).</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>%1에 사용할 수 있는 빈 주소가 남아 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 이미지 관리자</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>주소 코드 : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>주소 코드</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>주소는 두 글자이며 영문자, 숫자, 공백 또는 인쇄 가능한 기타 ASCII 문자를 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>이미 있는 주소입니다!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 이미지 관리자</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>다운로드가 중지되었습니다...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>NV 이미지 주소를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> 지원되지 않는 작업입니다!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> 데이터를 쓰지 못했습니다!<byte value="xd"/>
프린터를 확인하십시오.</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>선택한 NV 이미지를 삭제하는 중...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>모든 NV 이미지를 삭제하는 중...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> 다운로드 중...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>다운로드를 마무리하는 중...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>모든 NV 이미지를 인쇄하는 중...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>선택한 NV 이미지를 인쇄하는 중...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>프린터가 다운로드를 모두 받으면 중지합니다...</translation>
    </message>
</context>
<context>
    <name>CVellUtilityDlg</name>
    <message>
        <source>Tessaly for PC V2.2.4</source>
        <translation>Tessaly for PC V2.2.4</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>인터페이스 :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>전송 속도 :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>TCP 포트</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>데이터 비트 :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>정지 비트 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>패리티 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>흐름 제어 :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>가상 메모리 스위치 관리자</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 이미지 관리자</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>펌웨어 관리자</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>직렬 / RS232C</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>홀수</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>짝수</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: 이 컴퓨터에 해당 직렬 장치가 없습니다</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1은(는) %2입니다</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>통신 설정이 저장되지 않았습니다.<byte value="xd"/>
그래도 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>상태 읽기</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation>설정이 이 컴퓨터에 저장되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>Tessaly 정보(&amp;A)</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * 메뉴 선택 <byte value="xd"/>
 Tessaly 프로그램입니다. 통신 설정과 코드 페이지를 변경하고 NV 이미지를 다운로드하는 등의 작업을 할 수 있습니다.</translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation>ZMP-T7 Tessaly for PC V1.0.2</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>영수증</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>인쇄 농도</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - 미국, 표준 유럽</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>가타카나</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - 다국어</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - 포르투갈어</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - 캐나다 프랑스어</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - 북유럽어</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - 라틴 I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - 키릴 문자 #2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - 라틴 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - 유로</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - 히브리어 DOS 코드</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - 아랍어</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>태국어 문자 코드 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - 그리스어</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - 터키어</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - 발트어</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>페르시아어</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - 키릴 문자</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - 그리스어</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - 발트어</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>태국어 문자 코드 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>예약됨</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - 히브리어 새 코드</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>태국어 문자 코드 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>태국어 문자 코드 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - 키릴 문자</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - 터키어</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - 그리스어</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>태국어 문자 코드 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - 아랍어</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - 베트남어</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>크메르어</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - 라틴 2</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>트랙 1 읽기 (자동 트리거)</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>트랙 2 읽기 (자동 트리거)</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>트랙 1/2 읽기 (자동 트리거)</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>트랙 3 읽기 (자동 트리거)</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>트랙 2/3 읽기 (자동 트리거)</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>MSR 트리거 사용 안 함</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>트랙 1/2/3 읽기 (명령)</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>트랙 1/2/3 읽기 (자동 트리거)</translation>
    </message>
    <message>
        <source>font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>값이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>VMSM 설정을 저장하지 못했습니다!<byte value="xd"/>
프린터 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>VMSM 설정을 완료했습니다! <byte value="xd"/>
프린터 전원을 껐다가 다시 켜십시오.</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>연결된 USB 프린터가 없습니다!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>포트를 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>프린터 모델이 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>프린터 버전을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>상태 읽기</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>상태 설정</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>공장 초기화에 실패했습니다!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>코드 페이지를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>MSR 모드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>SW1 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>SW2 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>SW3 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>SW5 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>SW6 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>SW7 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>IFSW1 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>IFSW2 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>IFSW3 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>IFSW4 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>트랙 1 센티널 코드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>트랙 2 센티널 코드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>트랙 3 센티널 코드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>트랙 1 센티널 문자를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>트랙 2 센티널 문자를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>트랙 3 센티널 문자를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Bluetooth 연결 모드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Bluetooth 장치 이름을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Bluetooth PIN 코드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Bluetooth 암호화 정보를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>MSW1 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>MSW2 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>MSW3 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>MSW5 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>MSW6 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>MSW7 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>MSW8 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>초기화 명령을 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Bluetooth 정보를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>설정 종료 명령을 쓰지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>직렬 정보를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>완료되었습니다.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (예: \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>16진수 (예: \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>가상 메모리 스위치 관리자</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>모드 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>모드 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>모드 3</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>프린터 설정 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>프린터 설정 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>프린터 인터페이스</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>절취 위치를 읽지 못했습니다!</translation>
    </message>
</context>
</TS>
