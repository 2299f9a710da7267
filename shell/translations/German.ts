<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Über Tessaly</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Tessaly-Einstellungen (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>Die Einstellungsdatei %1 wurde nicht importiert: %2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>Diese Einstellungen der Datei wurden nicht übernommen, da die Firmware dieses Druckers sie nicht unterstützt: %1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>Standardschriftart</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>Schrift A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>Schrift B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>Schrift C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>Doppelbyte-Schriftmodus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>Druckdichte</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>Standard-Codepage</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation>Betriebsart :</translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation>Signalton bei Papierende :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>Signalton bei schwachem Akku :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>Automatische Abschaltung nach :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>Min. (0~90, z. B. 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>Energiesparmodus nach :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>Sek. (0, 10~255, z. B. 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>Abreißposition :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>Einheiten (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR-Auslöser :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Bitte eine positive ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Konfiguration der seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Baudrate :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Datenbits :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parität :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Stoppbits :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Konfiguration der Bluetooth-Schnittstelle</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Bluetooth-Einstellung aktivieren</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>Authentifizierung &amp;&amp; Verschlüsselung</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Verbindungsmodus</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>BLE-Modus aktivieren</translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (z. B. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Erweiterte MSR-Einstellungen</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>Sentinel-Option</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Statischer Sentinel</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Dynamischer Sentinel</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Spur %1 Startcode</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Spur %1 Endcode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Ungültiges HEX-Format!</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>Sentinel-Länge ist größer als 10 ( zulässig: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Ungültiger Sentinel-Wert (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Firmware-Download-Manager</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Status : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> Bereit zum Herunterladen der Firmware-Datei.</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>Firmware wird übertragen... Drucker nicht ausschalten!!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Download starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>Firmware-Datei (*.fls) auswählen. </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>Firmware-Datei(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>Bereit für den Firmware-Download.</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>Firmware erfolgreich übertragen!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>Firmware-Download abgeschlossen. Bitte den Drucker neu starten!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>Fehler : Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>Fehler : Die Firmware-Datei ist leer. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>Fehler : Die Datei ist größer als %1 MiB und kann kein Firmware-Abbild sein. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>Fehler : Anschluss kann nicht geöffnet werden! Bitte den Drucker prüfen</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>Fehler : Senden fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-Bildverwaltung</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>Bildliste</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Automatische Adressierung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>Helligkeitsbereich ändern</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Helligkeit </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV-Bildliste</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Alle drucken</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>NV-Bildspeicher zu klein!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Bilder: %1/%2 - Speicher: %3/%4 (Byte)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>Die Bildliste fasst höchstens %1 Bilder.</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Die Bilddatei konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Es ist keine BMP-Datei ausgewählt.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Möchten Sie alle ausgewählten Einträge entfernen?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Das Herunterladen der Bilder wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Bitte eine Adresse auswählen!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>Die Bildliste wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>Die Bilddatei lässt sich nicht mehr als Bitmap laden; sie wurde verschoben, gelöscht oder geändert.</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>Das Bild ist zu groß, um unter einem Schlüsselcode gespeichert zu werden (höchstens 65524 Byte, zum Beispiel 630 Zeilen bei voller Breite von 832 Punkten).</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>Das Bild lässt sich nicht auf die Druckbreite skalieren (es hätte keine Zeilen oder mehr als 65535).</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>Zu viele Bilder für einen Download (höchstens 255).</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>Für %1 ist keine freie Adresse mehr übrig.</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-Bildverwaltung</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Adresscode : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>Adresscode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>Eine Adresse besteht aus zwei Zeichen: Buchstaben, Ziffern, Leerzeichen oder anderen druckbaren ASCII-Zeichen.</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Adresse ist bereits vorhanden!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-Bildverwaltung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Download wurde abgebrochen...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>NV-Bildadressen konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Vorgang wird nicht unterstützt!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Daten konnten nicht geschrieben werden!<byte value="xd"/>
Bitte den Drucker prüfen.</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>In Bearbeitung...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Ausgewähltes NV-Bild wird gelöscht...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Alle NV-Bilder werden gelöscht...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Download wird abgeschlossen...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Alle NV-Bilder werden gedruckt...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Ausgewähltes NV-Bild wird gedruckt...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>Wird beendet, sobald der Drucker den gesamten Download erhalten hat...</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Schnittstelle :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Baudrate :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Datenbits :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Stoppbits :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parität :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Flusssteuerung :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Verwaltung der virtuellen Speicherschalter</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-Bildverwaltung</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Firmware-Verwaltung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Seriell / RS232C</translation>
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
        <translation>UNGERADE</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>GERADE</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: Auf diesem Computer gibt es kein solches serielles Gerät</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>Die Kommunikationseinstellung wurde nicht gespeichert.<byte value="xd"/>
Trotzdem beenden?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Status abrufen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation>Die Einstellungen wurden auf diesem Computer nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>&amp;Über Tessaly</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Menü wählen <byte value="xd"/>
 Dies ist Tessaly. Hier können Sie die Kommunikationseinstellung und die Codepage ändern, NV-Bilder herunterladen usw.</translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation>ZMP-T7 Tessaly for PC V1.0.2</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Kassenbon</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>Druckdichte</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - USA, Standard-Europa</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Mehrsprachig</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portugiesisch</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Kanadisches Französisch</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nordisch</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Latin I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Kyrillisch #2</translation>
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
        <translation>PC862 - Hebräisch (DOS-Code)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arabisch</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Thai-Zeichencode 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Griechisch</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Türkisch</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Baltisch</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Farsi</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Kyrillisch</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Griechisch</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Baltisch</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Thai-Zeichencode 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Hebräisch (neuer Code)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Thai-Zeichencode 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Thai-Zeichencode 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Kyrillisch</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Türkisch</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Griechisch</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Thai-Zeichencode 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arabisch</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnamesisch</translation>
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
        <translation>Spur 1 lesen, automatischer Auslöser</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Spur 2 lesen, automatischer Auslöser</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Spur 1/2 lesen, automatischer Auslöser</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Spur 3 lesen, automatischer Auslöser</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Spur 2/3 lesen, automatischer Auslöser</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>MSR-Auslöser nicht verwendet</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Spur 1/2/3 lesen per Befehl</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Spur 1/2/3 lesen, automatischer Auslöser</translation>
    </message>
    <message>
        <source>font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Ungültiger Wert!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>VMSM-Konfiguration konnte nicht gespeichert werden!<byte value="xd"/>
Bitte den Druckerzustand prüfen.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>VMSM-Konfiguration erfolgreich übertragen! <byte value="xd"/>
Bitte den Drucker aus- und wieder einschalten.</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Kein USB-Drucker angeschlossen!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Fehler beim Öffnen des Anschlusses!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Das Druckermodell passt nicht!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Druckerversion konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Status abrufen</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Status setzen</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Werkseinstellungen konnten nicht wiederhergestellt werden!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Codepage konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>MSR-Modus konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>SW1-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>SW2-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>SW3-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>SW5-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>SW6-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>SW7-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>IFSW1-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>IFSW2-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>IFSW3-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>IFSW4-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Sentinel-Code von Spur 1 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Sentinel-Code von Spur 2 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Sentinel-Code von Spur 3 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Sentinel-Zeichen von Spur 1 konnte nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Sentinel-Zeichen von Spur 2 konnte nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Sentinel-Zeichen von Spur 3 konnte nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Bluetooth-Verbindungsmodus konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Bluetooth-Gerätename konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Bluetooth-PIN-Code konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Bluetooth-Verschlüsselungsinformationen konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>MSW1-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>MSW2-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>MSW3-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>MSW5-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>MSW6-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>MSW7-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>MSW8-Daten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Initialisierungsbefehl konnte nicht gesendet werden!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Bluetooth-Informationen konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Befehl zum Beenden der Einstellung konnte nicht gesendet werden!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Serielle Einstellungen konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Abgeschlossen.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (z. B. \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>HEX (z. B. \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Verwaltung der virtuellen Speicherschalter</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>Druckereinstellung 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>Druckereinstellung 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>Druckerschnittstelle</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>Abreißposition konnte nicht gelesen werden!</translation>
    </message>
</context>
</TS>
