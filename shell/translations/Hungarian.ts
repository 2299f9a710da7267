<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>A Tessaly névjegye</translation>
    </message>
    <message>
        <source>Tessaly </source>
        <translation>Tessaly </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDlgVMSM</name>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportálás...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importálás...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Tessaly-beállítások (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Beállítások exportálása</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>Nem sikerült a beállításokat a(z) %1 fájlba írni: %2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Beállítások importálása</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>A(z) %1 beállításfájl importálása nem sikerült: %2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>A fájl alábbi beállításai nem lettek átvéve, mert a nyomtató firmware-e nem támogatja őket: %1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>Alapértelmezett betűtípus</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>A betűtípus ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>B betűtípus ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>C betűtípus ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>Kétbájtos betűtípus mód</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>Nyomtatási sűrűség</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>Nyomtatási sebesség</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>Alapértelmezett kódlap</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation>Üzemmód :</translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation>Hangjelzés papírfogyáskor :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>Hangjelzés gyenge akkumulátornál :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>Automatikus kikapcsolás :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>perc (0~90, pl. 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>Energiatakarékos mód :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>mp (0, 10~255, pl. 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>Letépési pozíció :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>egység (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR-indítás :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Adjon meg egy pozitív egész számot.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Adjon meg egy egész számot %1 és %2 között.</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Soros interfész beállításai</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Átviteli sebesség (baud) :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Adatbitek :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paritás :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Stopbitek :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Bluetooth-interfész beállításai</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Bluetooth-beállítás engedélyezése</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>Hitelesítés &amp;&amp; titkosítás</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Kapcsolódási mód</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>PIN-kód</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nyomtató neve</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>BLE mód engedélyezése</translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (pl. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Speciális MSR-beállítások</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>Határoló beállítás</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Statikus határoló</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Dinamikus határoló</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>%1. sáv kezdőkódja</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>%1. sáv zárókódja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Érvénytelen hexadecimális formátum!</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>A határoló hossza 10-nél nagyobb ( megengedett: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Érvénytelen határolóérték (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Firmware-letöltés kezelője</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Letöltés folyamata</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Állapot : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> Kész a firmware-fájl letöltésére.</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>Firmware letöltése folyamatban... Ne kapcsolja ki a nyomtatót!!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Letöltés indítása</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>Válassza ki a firmware-fájlt (*.fls). </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>Firmware-fájl(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>Kész a firmware letöltésére.</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>A firmware letöltése sikerült!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>A firmware letöltése befejeződött. Indítsa újra a nyomtatót!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>Hiba : A fájl nem nyitható meg!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>Hiba : A firmware-fájl üres. Semmi sem lett elküldve.</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>Hiba : A fájl nagyobb, mint %1 MiB, így nem lehet firmware-kép. Semmi sem lett elküldve.</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>Hiba : A port nem nyitható meg! Ellenőrizze a nyomtatót</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>Hiba : A küldés sikertelen!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-képkezelő</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>Képlista</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkció</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Kép hozzáadása</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Automatikus címzés</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>Színtartomány módosítása</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Fényerő </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV-képek listája</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Összes nyomtatása</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Összes eltávolítása</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Az NV-képterület túl kicsi!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Képek: %1/%2 - Memória: %3/%4 (bájt)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>A képlista legfeljebb %1 képet tartalmazhat.</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>A képfájlt nem sikerült betölteni!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Nincs kiválasztva BMP-fájl.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Eltávolítja az összes kijelölt elemet?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>A képek letöltése megszakítva.</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Válasszon címet!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>A képlista nem lett mentve.</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>A képfájl már nem tölthető be bitképként; áthelyezték, törölték vagy módosították.</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>A kép túl nagy ahhoz, hogy egyetlen kulcskód alatt tárolható legyen (legfeljebb 65524 bájt, például 630 sor a teljes, 832 pontos szélességben).</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>A kép nem méretezhető a nyomtatási szélességre (nem lenne egy sora sem, vagy 65535-nél több lenne).</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>Túl sok kép egy letöltéshez (legfeljebb 255).</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>Nem maradt szabad cím a következőhöz: %1.</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-képkezelő</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Címkód : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>Címkód</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>A cím két karakterből áll: betű, számjegy, szóköz vagy más nyomtatható ASCII-karakter.</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Ez a cím már létezik!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-képkezelő</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Folyamat</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>A letöltés leállt...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Nem sikerült beolvasni az NV-képek címeit!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> A művelet nem támogatott!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Nem sikerült az adatokat kiírni!<byte value="xd"/>
Ellenőrizze a nyomtatót.</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>Folyamatban...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>A kijelölt NV-kép törlése...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Az összes NV-kép törlése...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Letöltés...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>A letöltés befejezése...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Az összes NV-kép nyomtatása...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>A kijelölt NV-kép nyomtatása...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>Leállás, amint a nyomtató a teljes letöltést megkapta...</translation>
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
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interfész :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Átviteli sebesség (baud) :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>TCP-port</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Adatbitek :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Stopbitek :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paritás :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Átvitelvezérlés :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Virtuális memóriakapcsolók kezelője</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-képkezelő</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Firmware-kezelő</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Soros / RS232C</translation>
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
        <translation>PÁRATLAN</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PÁROS</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: ilyen soros eszköz nincs ezen a számítógépen</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>A kommunikációs beállítás nem lett mentve.<byte value="xd"/>
Kilép mégis?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Állapot lekérése</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation>A beállítások nem lettek mentve ezen a számítógépen.</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>Folyamat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>A Tessaly &amp;névjegye</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Válasszon menüt <byte value="xd"/>
 Ez a Tessaly alkalmazás. Módosíthatja a kommunikációs beállítást és a kódlapot, NV-képeket tölthet le stb.</translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation>ZMP-T7 Tessaly for PC V1.0.2</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Nyugta</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>nyomtatási sűrűség</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - USA, szabványos európai</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Többnyelvű</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portugál</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Kanadai francia</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Északi</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Latin I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cirill 2.</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Latin 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euro</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Héber (DOS-kód)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arab</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Thai karakterkód 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Görög</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Török</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Balti</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Fárszi</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cirill</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Görög</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Balti</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Thai karakterkód 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Fenntartva</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Héber (új kód)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Thai karakterkód 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Thai karakterkód 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cirill</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Török</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Görög</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Thai karakterkód 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arab</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnámi</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>KHMER</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Latin 2</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>1. sáv olvasása, AUTOMATIKUS indítás</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>2. sáv olvasása, AUTOMATIKUS indítás</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>1/2. sáv olvasása, AUTOMATIKUS indítás</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>3. sáv olvasása, AUTOMATIKUS indítás</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>2/3. sáv olvasása, AUTOMATIKUS indítás</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>MSR-indítás nincs használatban</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>1/2/3. sáv olvasása paranccsal</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>1/2/3. sáv olvasása, AUTOMATIKUS indítás</translation>
    </message>
    <message>
        <source>font</source>
        <translation>betűtípus</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Érvénytelen érték!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>A VMSM-konfiguráció mentése nem sikerült!<byte value="xd"/>
Ellenőrizze a nyomtató állapotát.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>A VMSM-konfiguráció beállítása sikerült! <byte value="xd"/>
Kapcsolja ki, majd be a nyomtatót.</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Nincs csatlakoztatott USB-nyomtató!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Tiltva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Hiba a port megnyitásakor!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>A nyomtató típusa nem egyezik!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Nem sikerült lekérni a nyomtató verzióját!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Állapot lekérése</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Állapot beállítása</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Nem sikerült visszaállítani a gyári beállításokat!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Nem sikerült lekérni a kódlapot!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Nem sikerült lekérni az MSR-módot!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Nem sikerült beolvasni az SW1 adatait!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Nem sikerült beolvasni az SW2 adatait!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Nem sikerült beolvasni az SW3 adatait!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Nem sikerült beolvasni az SW5 adatait!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Nem sikerült beolvasni az SW6 adatait!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Nem sikerült beolvasni az SW7 adatait!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Nem sikerült beolvasni az IFSW1 adatait!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Nem sikerült beolvasni az IFSW2 adatait!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Nem sikerült beolvasni az IFSW3 adatait!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Nem sikerült beolvasni az IFSW4 adatait!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Nem sikerült beolvasni az 1. sáv határolókódját!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Nem sikerült beolvasni a 2. sáv határolókódját!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Nem sikerült beolvasni a 3. sáv határolókódját!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Nem sikerült beállítani az 1. sáv határolókarakterét!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Nem sikerült beállítani a 2. sáv határolókarakterét!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Nem sikerült beállítani a 3. sáv határolókarakterét!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Nem sikerült beolvasni a Bluetooth kapcsolódási módját!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Nem sikerült beolvasni a Bluetooth-eszköz nevét!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Nem sikerült beolvasni a Bluetooth PIN-kódját!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Nem sikerült beolvasni a Bluetooth titkosítási adatait!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Nem sikerült beolvasni az MSW1 adatait!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Nem sikerült beolvasni az MSW2 adatait!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Nem sikerült beolvasni az MSW3 adatait!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Nem sikerült beolvasni az MSW5 adatait!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Nem sikerült beolvasni az MSW6 adatait!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Nem sikerült beolvasni az MSW7 adatait!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Nem sikerült beolvasni az MSW8 adatait!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Nem sikerült elküldeni a kezdő parancsot!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Nem sikerült beállítani a Bluetooth-adatokat!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Nem sikerült elküldeni a beállítás záró parancsát!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Nem sikerült beállítani a soros adatokat!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Kész.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINCS</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (pl. \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>HEXA (pl. \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Virtuális memóriakapcsolók kezelője</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>1. mód</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>2. mód</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>3. mód</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>Nyomtatóbeállítás 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>Nyomtatóbeállítás 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>Nyomtató interfésze</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>Nem sikerült lekérni a letépési pozíciót!</translation>
    </message>
</context>
</TS>
