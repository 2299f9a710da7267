<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Informazioni su Tessaly</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Impostazioni Tessaly (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>Impossibile scrivere le impostazioni in %1: %2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>Il file di impostazioni %1 non è stato importato: %2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>Queste impostazioni del file non sono state applicate perché il firmware di questa stampante non le supporta: %1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>Carattere predefinito</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>Carattere A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>Carattere B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>Carattere C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>Modalità carattere a doppio byte</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>Densità di stampa</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>Velocità di stampa</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>Tabella codici predefinita</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation>Servizio :</translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation>Avviso fine carta :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>Avviso batteria scarica :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>Spegnimento automatico dopo :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>min (0~90, es. 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>Risparmio energetico dopo :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>s (0, 10~255, es. 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>Posizione di strappo :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>unità (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Attivazione MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Immettere un numero intero positivo.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Immettere un numero intero compreso tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Configurazione interfaccia seriale</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Velocità (baud) :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bit di dati :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parità :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bit di stop :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Configurazione interfaccia Bluetooth</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Abilita impostazione Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>Autenticazione &amp;&amp; crittografia</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Modalità di connessione</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>Codice PIN</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome stampante</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>Abilita modalità BLE</translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (es. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Impostazioni MSR avanzate</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>Opzione sentinella</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Sentinella statica</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Sentinella dinamica</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Codice iniziale traccia %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Codice finale traccia %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Formato esadecimale non valido!</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>La sentinella supera 10 caratteri ( intervallo: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Valore sentinella non valido (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Gestione download firmware</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Avanzamento download</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Stato : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> Pronto per scaricare il file del firmware.</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>Download del firmware in corso... Non spegnere la stampante!!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Avvia download</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>Selezionare il file del firmware (*.fls). </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>File firmware(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>Pronto per il download del firmware.</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>Firmware scaricato correttamente!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>Download del firmware completato. Riavviare la stampante!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>Errore : Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>Errore : Il file del firmware è vuoto. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>Errore : Il file supera %1 MiB e non può essere un&apos;immagine firmware. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>Errore : Impossibile aprire la porta! Controllare la stampante</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>Errore : Invio non riuscito!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestione immagini NV</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>Elenco immagini</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Indirizzamento automatico</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>Modifica intervallo colori</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Luminosità </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>Elenco immagini NV</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Area immagini NV troppo piccola!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Immagini: %1/%2 - Memoria: %3/%4 (byte)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>L&apos;elenco può contenere al massimo %1 immagini.</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Impossibile caricare il file immagine!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Nessun file BMP selezionato.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Rimuovere tutti gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Download delle immagini annullato.</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Selezionare un indirizzo!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>L&apos;elenco delle immagini non è stato salvato.</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>Il file immagine non può più essere caricato come bitmap; è stato spostato, eliminato o modificato.</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>L&apos;immagine è troppo grande per essere memorizzata con un solo codice chiave (al massimo 65524 byte, ad esempio 630 righe alla larghezza piena di 832 punti).</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>L&apos;immagine non può essere adattata alla larghezza di stampa (non avrebbe righe, oppure più di 65535).</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>Troppe immagini per un solo download (al massimo 255).</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>Non è rimasto alcun indirizzo libero per %1.</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestione immagini NV</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Codice indirizzo : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>Codice indirizzo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>Un indirizzo è formato da due caratteri: lettere, cifre, spazi o altri caratteri ASCII stampabili.</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Indirizzo già esistente!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestione immagini NV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Download interrotto...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Impossibile leggere gli indirizzi delle immagini NV!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Operazione non supportata!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Impossibile scrivere i dati!<byte value="xd"/>
Controllare la stampante.</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>In corso...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Eliminazione dell&apos;immagine NV selezionata...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Eliminazione di tutte le immagini NV...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Download in corso...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Completamento del download...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Stampa di tutte le immagini NV...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Stampa dell&apos;immagine NV selezionata...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>Arresto non appena la stampante avrà ricevuto tutto il download...</translation>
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interfaccia :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Velocità (baud) :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>Porta TCP</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bit di dati :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bit di stop :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parità :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Controllo di flusso :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Gestione interruttori di memoria virtuali</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestione immagini NV</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Gestione firmware</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Seriale / RS232C</translation>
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
        <translation>DISPARI</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PARI</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: nessun dispositivo seriale di questo tipo su questo computer</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 è %2</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>L&apos;impostazione di comunicazione non è stata salvata.<byte value="xd"/>
Uscire comunque?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Lettura stato</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation>Le impostazioni non sono state salvate su questo computer.</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>&amp;Informazioni su Tessaly</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Selezionare un menu <byte value="xd"/>
 Questa applicazione è Tessaly. Consente di modificare l&apos;impostazione di comunicazione e la tabella codici, scaricare immagini NV, ecc.</translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation>ZMP-T7 Tessaly for PC V1.0.2</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Scontrino</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>densità di stampa</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - USA, Europa standard</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Multilingue</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portoghese</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Francese canadese</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nordico</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Latino I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cirillico n. 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Latino 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euro</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Ebraico (codice DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arabo</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Codice caratteri thailandese 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Greco</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Turco</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Baltico</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Farsi</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cirillico</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Greco</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Baltico</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Codice caratteri thailandese 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Riservato</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Ebraico (nuovo codice)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Codice caratteri thailandese 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Codice caratteri thailandese 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cirillico</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Turco</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Greco</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Codice caratteri thailandese 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arabo</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnamita</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>KHMER</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Latino 2</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Lettura traccia 1 con attivazione AUTOMATICA</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Lettura traccia 2 con attivazione AUTOMATICA</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Lettura tracce 1/2 con attivazione AUTOMATICA</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Lettura traccia 3 con attivazione AUTOMATICA</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Lettura tracce 2/3 con attivazione AUTOMATICA</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>Attivazione MSR non utilizzata</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Lettura tracce 1/2/3 tramite comando</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Lettura tracce 1/2/3 con attivazione AUTOMATICA</translation>
    </message>
    <message>
        <source>font</source>
        <translation>carattere</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Valore non valido!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>Impossibile salvare la configurazione VMSM!<byte value="xd"/>
Controllare lo stato della stampante.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>Configurazione VMSM impostata correttamente! <byte value="xd"/>
Spegnere e riaccendere la stampante.</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Nessuna stampante USB collegata!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Errore di apertura della porta!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Il modello di stampante non corrisponde!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Impossibile leggere la versione della stampante!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Lettura stato</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Impostazione stato</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Impossibile ripristinare le impostazioni di fabbrica!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Impossibile leggere la tabella codici!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Impossibile leggere la modalità MSR!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Impossibile leggere i dati SW1!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Impossibile leggere i dati SW2!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Impossibile leggere i dati SW3!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Impossibile leggere i dati SW5!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Impossibile leggere i dati SW6!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Impossibile leggere i dati SW7!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Impossibile leggere i dati IFSW1!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Impossibile leggere i dati IFSW2!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Impossibile leggere i dati IFSW3!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Impossibile leggere i dati IFSW4!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Impossibile leggere il codice sentinella della traccia 1!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Impossibile leggere il codice sentinella della traccia 2!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Impossibile leggere il codice sentinella della traccia 3!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Impossibile impostare il carattere sentinella della traccia 1!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Impossibile impostare il carattere sentinella della traccia 2!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Impossibile impostare il carattere sentinella della traccia 3!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Impossibile leggere la modalità di connessione Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Impossibile leggere il nome del dispositivo Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Impossibile leggere il codice PIN Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Impossibile leggere le informazioni di crittografia Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Impossibile leggere i dati MSW1!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Impossibile leggere i dati MSW2!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Impossibile leggere i dati MSW3!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Impossibile leggere i dati MSW5!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Impossibile leggere i dati MSW6!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Impossibile leggere i dati MSW7!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Impossibile leggere i dati MSW8!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Impossibile inviare il comando iniziale!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Impossibile impostare le informazioni Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Impossibile inviare il comando di fine impostazione!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Impossibile impostare le informazioni seriali!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (es. \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>ESADECIMALE (es. \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Gestione interruttori di memoria virtuali</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modalità 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modalità 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modalità 3</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>Impostazioni stampante 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>Impostazioni stampante 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>Interfaccia stampante</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>Impossibile leggere la posizione di strappo!</translation>
    </message>
</context>
</TS>
