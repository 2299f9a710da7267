<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>O programie Tessaly</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Ustawienia Tessaly (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Eksportuj ustawienia</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>Nie można zapisać ustawień w %1: %2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importuj ustawienia</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>Plik ustawień %1 nie został zaimportowany: %2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>Te ustawienia z pliku nie zostały zastosowane, ponieważ oprogramowanie sprzętowe tej drukarki ich nie obsługuje: %1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>Domyślna czcionka</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>Czcionka A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>Czcionka B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>Czcionka C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>Tryb czcionki dwubajtowej</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>Gęstość druku</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>Prędkość druku</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>Domyślna strona kodowa</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation>Zastosowanie :</translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation>Sygnał braku papieru :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>Sygnał słabej baterii :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>Automatyczne wyłączenie po :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>min (0~90, np. 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>Oszczędzanie energii po :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>s (0, 10~255, np. 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>Pozycja odrywania :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>jednostki (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Wyzwalanie MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Wprowadź dodatnią liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Wprowadź liczbę całkowitą od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Konfiguracja interfejsu szeregowego</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Szybkość transmisji :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bity danych :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parzystość :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bity stopu :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Konfiguracja interfejsu Bluetooth</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Włącz ustawienia Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>Uwierzytelnianie &amp;&amp; szyfrowanie</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Tryb połączenia</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>Kod PIN</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nazwa drukarki</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>Włącz tryb BLE</translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (np. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Zaawansowane ustawienia MSR</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>Opcja znaczników</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Znacznik stały</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Znacznik dynamiczny</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Kod początkowy ścieżki %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Kod końcowy ścieżki %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Nieprawidłowy format szesnastkowy!!</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>Długość znacznika przekracza 10 ( zakres: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Nieprawidłowa wartość znacznika (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Menedżer pobierania oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Postęp pobierania</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Stan : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> Gotowy do pobrania pliku oprogramowania sprzętowego.</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>Trwa pobieranie oprogramowania sprzętowego... Nie wyłączaj drukarki!!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Rozpocznij pobieranie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>Wybierz plik oprogramowania sprzętowego (*.fls). </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>Plik oprogramowania sprzętowego(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>Gotowy do pobrania oprogramowania sprzętowego.</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>Oprogramowanie sprzętowe zostało pobrane!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>Pobieranie oprogramowania sprzętowego zakończone. Uruchom ponownie drukarkę!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>Błąd : Nie można otworzyć pliku!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>Błąd : Plik oprogramowania sprzętowego jest pusty. Nic nie wysłano.</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>Błąd : Plik jest większy niż %1 MiB i nie może być obrazem oprogramowania sprzętowego. Nic nie wysłano.</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>Błąd : Nie można otworzyć portu! Sprawdź drukarkę</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>Błąd : Wysyłanie nie powiodło się!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Menedżer obrazów NV</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>Lista obrazów</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz do drukarki</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Automatyczne adresowanie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>Zmień zakres kolorów</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Jasność </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>Lista obrazów NV</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Drukuj wszystkie</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Za mało miejsca na obrazy NV!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Obrazy: %1/%2 - Pamięć: %3/%4 (B)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>Lista może zawierać najwyżej %1 obrazów.</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Nie udało się wczytać pliku obrazu!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Nie wybrano pliku BMP.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Czy usunąć wszystkie zaznaczone pozycje?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Anulowano pobieranie obrazów.</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Wybierz adres!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>Lista obrazów nie została zapisana.</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>Pliku obrazu nie można już wczytać jako mapy bitowej; został przeniesiony, usunięty lub zmieniony.</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>Obraz jest zbyt duży, aby zapisać go pod jednym kodem klucza (najwyżej 65524 bajty, na przykład 630 wierszy przy pełnej szerokości 832 punktów).</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>Obrazu nie można przeskalować do szerokości druku (nie miałby żadnego wiersza albo miałby ich ponad 65535).</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>Zbyt wiele obrazów w jednym pobieraniu (najwyżej 255).</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>Nie pozostał żaden wolny adres dla %1.</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Menedżer obrazów NV</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Kod adresu : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>Kod adresu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>Adres składa się z dwóch znaków: liter, cyfr, spacji lub innych drukowalnych znaków ASCII.</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Taki adres już istnieje!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Menedżer obrazów NV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Pobieranie zostało zatrzymane...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Nie udało się odczytać adresów obrazów NV!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Nieobsługiwana operacja!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Nie udało się zapisać danych!<byte value="xd"/>
Sprawdź drukarkę.</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>Trwa przetwarzanie...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Usuwanie zaznaczonego obrazu NV...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Usuwanie wszystkich obrazów NV...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Pobieranie...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Kończenie pobierania...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Drukowanie wszystkich obrazów NV...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Drukowanie zaznaczonego obrazu NV...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>Zatrzymanie nastąpi, gdy drukarka odbierze całe pobieranie...</translation>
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
        <translation>Opis</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interfejs :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Szybkość transmisji :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>Port TCP</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bity danych :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bity stopu :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parzystość :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Sterowanie przepływem :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Menedżer wirtualnych przełączników pamięci</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Menedżer obrazów NV</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Menedżer oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Szeregowy / RS232C</translation>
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
        <translation>NIEPARZYSTA</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PARZYSTA</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: na tym komputerze nie ma takiego urządzenia szeregowego</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>Ustawienia komunikacji nie zostały zapisane.<byte value="xd"/>
Czy mimo to zakończyć?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Odczyt stanu</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation>Ustawienia nie zostały zapisane na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>&amp;O programie Tessaly</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Wybierz menu <byte value="xd"/>
 To jest aplikacja Tessaly. Umożliwia zmianę ustawień komunikacji i strony kodowej, pobieranie obrazów NV itp.</translation>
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
        <translation>Paragon</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>gęstość druku</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - USA, standard europejski</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Wielojęzyczna</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portugalska</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Francuska kanadyjska</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nordycka</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Łacińska I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cyrylica nr 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Łacińska 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euro</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Hebrajska (kod DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arabska</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Tajski kod znaków 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Grecka</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Turecka</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Bałtycka</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Perska (farsi)</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cyrylica</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Grecka</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Bałtycka</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Tajski kod znaków 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Zarezerwowane</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Hebrajska (nowy kod)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Tajski kod znaków 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Tajski kod znaków 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cyrylica</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Turecka</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Grecka</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Tajski kod znaków 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arabska</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Wietnamska</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>KHMERSKA</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Łacińska 2</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Odczyt ścieżki 1, wyzwalanie AUTOMATYCZNE</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Odczyt ścieżki 2, wyzwalanie AUTOMATYCZNE</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Odczyt ścieżek 1/2, wyzwalanie AUTOMATYCZNE</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Odczyt ścieżki 3, wyzwalanie AUTOMATYCZNE</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Odczyt ścieżek 2/3, wyzwalanie AUTOMATYCZNE</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>Wyzwalanie MSR nieużywane</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Odczyt ścieżek 1/2/3 na polecenie</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Odczyt ścieżek 1/2/3, wyzwalanie AUTOMATYCZNE</translation>
    </message>
    <message>
        <source>font</source>
        <translation>czcionka</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Nieprawidłowa wartość!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>Nie udało się zapisać konfiguracji VMSM!<byte value="xd"/>
Sprawdź stan drukarki.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>Konfiguracja VMSM została ustawiona! <byte value="xd"/>
Wyłącz i ponownie włącz drukarkę.</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Nie podłączono drukarki USB!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Błąd otwarcia portu!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Model drukarki nie pasuje!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Nie udało się odczytać wersji drukarki!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Odczyt stanu</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Zapis stanu</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Nie udało się przywrócić ustawień fabrycznych!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Nie udało się odczytać strony kodowej!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Nie udało się odczytać trybu MSR!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Nie udało się odczytać danych SW1!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Nie udało się odczytać danych SW2!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Nie udało się odczytać danych SW3!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Nie udało się odczytać danych SW5!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Nie udało się odczytać danych SW6!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Nie udało się odczytać danych SW7!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Nie udało się odczytać danych IFSW1!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Nie udało się odczytać danych IFSW2!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Nie udało się odczytać danych IFSW3!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Nie udało się odczytać danych IFSW4!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Nie udało się odczytać kodu znacznika ścieżki 1!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Nie udało się odczytać kodu znacznika ścieżki 2!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Nie udało się odczytać kodu znacznika ścieżki 3!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Nie udało się ustawić znaku znacznika ścieżki 1!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Nie udało się ustawić znaku znacznika ścieżki 2!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Nie udało się ustawić znaku znacznika ścieżki 3!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Nie udało się odczytać trybu połączenia Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Nie udało się odczytać nazwy urządzenia Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Nie udało się odczytać kodu PIN Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Nie udało się odczytać informacji o szyfrowaniu Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Nie udało się odczytać danych MSW1!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Nie udało się odczytać danych MSW2!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Nie udało się odczytać danych MSW3!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Nie udało się odczytać danych MSW5!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Nie udało się odczytać danych MSW6!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Nie udało się odczytać danych MSW7!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Nie udało się odczytać danych MSW8!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Nie udało się wysłać polecenia inicjującego!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Nie udało się ustawić informacji Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Nie udało się wysłać polecenia zakończenia ustawień!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Nie udało się ustawić parametrów interfejsu szeregowego!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Zakończono.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (np. \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>HEX (np. \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Menedżer wirtualnych przełączników pamięci</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Tryb 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Tryb 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Tryb 3</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>Ustawienia drukarki 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>Ustawienia drukarki 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>Interfejs drukarki</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>Nie udało się odczytać pozycji odrywania!</translation>
    </message>
</context>
</TS>
