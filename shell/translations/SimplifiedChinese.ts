<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgVMSM</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVellUtilityDlg</name>
    <message>
        <source>Tessaly for PC V2.2.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
