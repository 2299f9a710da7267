<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>О программе Tessaly</translation>
    </message>
    <message>
        <source>Tessaly </source>
        <translation>Tessaly </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CDlgVMSM</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Настройки Tessaly (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Экспорт настроек</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>Не удалось записать настройки в %1: %2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>Файл настроек %1 не импортирован: %2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>Эти настройки из файла не применены, так как прошивка этого принтера их не поддерживает: %1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>Шрифт по умолчанию</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>Шрифт A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>Шрифт B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>Шрифт C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>Режим двухбайтового шрифта</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>Плотность печати</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>Скорость печати</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>Кодовая страница по умолчанию</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation>Режим работы :</translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation>Сигнал окончания бумаги :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>Сигнал разряда батареи :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>Автовыключение через :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>мин (0~90, напр. 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>Энергосбережение через :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>с (0, 10~255, напр. 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>Позиция отрыва :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>единиц (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Запуск MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Введите целое положительное число.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Настройка последовательного интерфейса</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Скорость (бод) :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Биты данных :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Чётность :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Стоповые биты :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Настройка интерфейса Bluetooth</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Включить настройку Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>Аутентификация и шифрование</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Режим подключения</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>Включить режим BLE</translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (напр. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Дополнительные настройки MSR</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>Параметры ограничителей</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Статический ограничитель</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Динамический ограничитель</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Начальный код дорожки %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Конечный код дорожки %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Неверный шестнадцатеричный формат!!</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>Длина ограничителя больше 10 ( допустимо: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Недопустимое значение ограничителя (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Загрузка микропрограммы</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Состояние : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> Готово к загрузке файла микропрограммы.</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>Идёт загрузка микропрограммы... Не выключайте принтер!!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>Выберите файл микропрограммы (*.fls). </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>Файл микропрограммы(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>Готово к загрузке микропрограммы.</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>Микропрограмма успешно загружена!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>Загрузка микропрограммы завершена. Перезапустите принтер!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>Ошибка : Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>Ошибка : Файл микропрограммы пуст. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>Ошибка : Файл больше %1 МиБ и не может быть образом микропрограммы. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>Ошибка : Не удаётся открыть порт! Проверьте принтер</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>Ошибка : Сбой отправки!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Диспетчер NV-изображений</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>Список изображений</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Автоматическая адресация</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>Изменить диапазон цвета</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Яркость </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>Список NV-изображений</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Печатать все</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Недостаточно места для NV-изображений!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Изображения: %1/%2 - Память: %3/%4 (байт)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>Список может содержать не более %1 изображений.</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Не удалось загрузить файл изображения!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Файл BMP не выбран.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Удалить все выбранные элементы?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Загрузка изображений отменена.</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Выберите адрес!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>Список изображений не сохранён.</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>Файл изображения больше не загружается как точечный рисунок: он перемещён, удалён или изменён.</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>Изображение слишком велико для хранения под одним кодом ключа (не более 65524 байт, например 630 строк при полной ширине 832 точки).</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>Изображение нельзя масштабировать по ширине печати (в нём не осталось бы строк или их было бы больше 65535).</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>Слишком много изображений для одной загрузки (не более 255).</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>Для %1 не осталось свободного адреса.</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Диспетчер NV-изображений</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Код адреса : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>Код адреса</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>Адрес состоит из двух символов: букв, цифр, пробелов или других печатаемых символов ASCII.</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Такой адрес уже есть!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Диспетчер NV-изображений</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Загрузка остановлена...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Не удалось прочитать адреса NV-изображений!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Операция не поддерживается!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Не удалось записать данные!<byte value="xd"/>
Проверьте принтер.</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>Выполняется...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Удаление выбранного NV-изображения...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Удаление всех NV-изображений...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Загрузка...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Завершение загрузки...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Печать всех NV-изображений...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Печать выбранного NV-изображения...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>Остановка, как только принтер получит всю загрузку...</translation>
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
        <translation>Описание</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Интерфейс :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Скорость (бод) :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>TCP-порт</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Биты данных :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Стоповые биты :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Чётность :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Управление потоком :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Диспетчер виртуальных переключателей памяти</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Диспетчер NV-изображений</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Диспетчер микропрограммы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Последовательный / RS232C</translation>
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
        <translation>НЕЧЁТ</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>ЧЁТ</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: на этом компьютере нет такого последовательного устройства</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 — это %2</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>Настройка связи не сохранена.<byte value="xd"/>
Всё равно выйти?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Чтение состояния</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation>Настройки не сохранены на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>&amp;О программе Tessaly</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Выберите меню <byte value="xd"/>
 Это приложение Tessaly. Оно позволяет изменить настройку связи и кодовую страницу, загрузить NV-изображения и т. д.</translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation>ZMP-T7 Tessaly for PC V1.0.2</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Чек</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>плотность печати</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - США, стандартная европейская</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Катакана</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Многоязычная</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Португальская</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Канадская французская</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Скандинавская</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Латиница I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Кириллица №2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Латиница 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Евро</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Иврит (код DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Арабская</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Тайская кодировка 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Греческая</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Турецкая</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Балтийская</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Фарси</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Кириллица</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Греческая</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Балтийская</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Тайская кодировка 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Зарезервировано</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Иврит (новый код)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Тайская кодировка 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Тайская кодировка 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Кириллица</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Турецкая</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Греческая</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Тайская кодировка 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Арабская</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Вьетнамская</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>КХМЕРСКАЯ</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Латиница 2</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Чтение дорожки 1, АВТОзапуск</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Чтение дорожки 2, АВТОзапуск</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Чтение дорожек 1/2, АВТОзапуск</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Чтение дорожки 3, АВТОзапуск</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Чтение дорожек 2/3, АВТОзапуск</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>Запуск MSR не используется</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Чтение дорожек 1/2/3 по команде</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Чтение дорожек 1/2/3, АВТОзапуск</translation>
    </message>
    <message>
        <source>font</source>
        <translation>шрифт</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Недопустимое значение!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Этикетка</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>Не удалось сохранить конфигурацию VMSM!<byte value="xd"/>
Проверьте состояние принтера.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>Конфигурация VMSM успешно установлена! <byte value="xd"/>
Выключите и снова включите принтер.</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>USB-принтер не подключён!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Ошибка открытия порта!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Модель принтера не совпадает!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Не удалось получить версию принтера!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Чтение состояния</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Запись состояния</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Не удалось восстановить заводские настройки!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Не удалось получить кодовую страницу!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Не удалось получить режим MSR!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Не удалось прочитать данные SW1!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Не удалось прочитать данные SW2!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Не удалось прочитать данные SW3!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Не удалось прочитать данные SW5!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Не удалось прочитать данные SW6!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Не удалось прочитать данные SW7!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Не удалось прочитать данные IFSW1!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Не удалось прочитать данные IFSW2!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Не удалось прочитать данные IFSW3!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Не удалось прочитать данные IFSW4!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Не удалось прочитать код ограничителя дорожки 1!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Не удалось прочитать код ограничителя дорожки 2!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Не удалось прочитать код ограничителя дорожки 3!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Не удалось задать символ ограничителя дорожки 1!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Не удалось задать символ ограничителя дорожки 2!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Не удалось задать символ ограничителя дорожки 3!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Не удалось прочитать режим подключения Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Не удалось прочитать имя устройства Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Не удалось прочитать PIN-код Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Не удалось прочитать сведения о шифровании Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Не удалось прочитать данные MSW1!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Не удалось прочитать данные MSW2!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Не удалось прочитать данные MSW3!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Не удалось прочитать данные MSW5!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Не удалось прочитать данные MSW6!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Не удалось прочитать данные MSW7!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Не удалось прочитать данные MSW8!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Не удалось отправить команду инициализации!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Не удалось задать параметры Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Не удалось отправить команду завершения настройки!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Не удалось задать параметры последовательного порта!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (напр. \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>HEX (напр. \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Диспетчер виртуальных переключателей памяти</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Режим 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Режим 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Режим 3</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>Настройки принтера 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>Настройки принтера 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>Интерфейс принтера</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>Не удалось получить позицию отрыва!</translation>
    </message>
</context>
</TS>
