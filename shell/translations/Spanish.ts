<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Acerca de Tessaly</translation>
    </message>
    <message>
        <source>Tessaly </source>
        <translation>Tessaly </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CDlgVMSM</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Configuración de Tessaly (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>No se pudo escribir la configuración en %1: %2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>No se importó el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>Estos ajustes del archivo no se aplicaron porque el firmware de esta impresora no los admite: %1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>Fuente predeterminada</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>Fuente A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>Fuente B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>Fuente C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>Modo de fuente de doble byte</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>Densidad de impresión</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>Velocidad de impresión</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>Página de códigos predeterminada</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation>Servicio :</translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation>Aviso de fin de papel :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>Aviso de batería baja :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>Apagado automático :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>min (0~90, p. ej. 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>Ahorro de energía :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>s (0, 10~255, p. ej. 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>Posición de corte :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>unidades (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Disparador MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Configuración de la interfaz serie</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Velocidad (baudios) :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de datos :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paridad :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bits de parada :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Configuración de la interfaz Bluetooth</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Activar la configuración Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>Autenticación &amp;&amp; cifrado</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>Código PIN</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>Activar el modo BLE</translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (p. ej. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Configuración avanzada de MSR</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>Opción de centinela</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Centinela estático</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Centinela dinámico</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Código inicial de la pista %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Código final de la pista %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Formato hexadecimal no válido</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>La longitud del centinela supera 10 ( rango válido: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Valor de centinela no válido (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Gestor de descarga de firmware</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Estado : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> Listo para descargar el archivo de firmware.</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>Descargando el firmware... ¡No apague la impresora!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Iniciar descarga</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>Seleccione el archivo de firmware (*.fls). </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>Archivo de firmware(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>Listo para descargar el firmware.</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>¡Firmware descargado correctamente!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>Descarga del firmware finalizada. ¡Reinicie la impresora!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>Error : ¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>Error : El archivo de firmware está vacío. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>Error : El archivo ocupa más de %1 MiB y no puede ser una imagen de firmware. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>Error : ¡No se puede abrir el puerto! Compruebe la impresora</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>Error : ¡Error al enviar!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestor de imágenes NV</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>Lista de imágenes</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Direccionamiento automático</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>Cambiar el rango de color</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Brillo </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>Lista de imágenes NV</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>¡El área de imágenes NV es demasiado pequeña!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Imágenes: %1/%2 - Memoria: %3/%4 (bytes)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>La lista de imágenes admite como máximo %1 imágenes.</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>¡No se pudo cargar el archivo de imagen!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>No se ha seleccionado ningún archivo BMP.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>¿Desea quitar todos los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Se ha cancelado la descarga de imágenes.</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>¡Seleccione una dirección!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>No se ha guardado la lista de imágenes.</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>El archivo de imagen ya no se puede cargar como mapa de bits; se ha movido, eliminado o modificado.</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>La imagen es demasiado grande para guardarla con un solo código de clave (como máximo 65524 bytes, por ejemplo 630 filas con el ancho completo de 832 puntos).</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>La imagen no se puede escalar al ancho de impresión (no tendría filas o tendría más de 65535).</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>Demasiadas imágenes para una sola descarga (como máximo 255).</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>No queda ninguna dirección libre para %1.</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestor de imágenes NV</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Código de dirección : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>Código de dirección</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>Una dirección consta de dos caracteres: letras, dígitos, espacios u otros caracteres ASCII imprimibles.</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>¡La dirección ya existe!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestor de imágenes NV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Se ha detenido la descarga...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>¡No se pudieron leer las direcciones de las imágenes NV!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> ¡Operación no admitida!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> ¡No se pudieron escribir los datos!<byte value="xd"/>
Compruebe la impresora.</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>En curso...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Eliminando la imagen NV seleccionada...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Eliminando todas las imágenes NV...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Descargando...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Finalizando la descarga...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Imprimiendo todas las imágenes NV...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Imprimiendo la imagen NV seleccionada...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>Se detendrá cuando la impresora haya recibido toda la descarga...</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interfaz :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Velocidad (baudios) :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>Puerto TCP</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de datos :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bits de parada :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paridad :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Control de flujo :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Gestor de interruptores de memoria virtual</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestor de imágenes NV</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Gestor de firmware</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Serie / RS232C</translation>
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
        <translation>IMPAR</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PAR</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: no existe ese dispositivo serie en este equipo</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>No se ha guardado la configuración de comunicación.<byte value="xd"/>
¿Salir de todos modos?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Obtener estado</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>La configuración no se ha guardado en este equipo.</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>&amp;Acerca de Tessaly</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Seleccione un menú <byte value="xd"/>
 Esta aplicación es Tessaly. Permite cambiar la configuración de comunicación y la página de códigos, descargar imágenes NV, etc.</translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation>ZMP-T7 Tessaly for PC V1.0.2</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>densidad de impresión</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - EE. UU., Europa estándar</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Multilingüe</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portugués</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Francés canadiense</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nórdico</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Latín I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cirílico n.º 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Latín 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euro</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Hebreo (código DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Árabe</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Código de caracteres tailandés 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Griego</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Turco</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Báltico</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Farsi</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cirílico</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Griego</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Báltico</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Código de caracteres tailandés 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Hebreo (código nuevo)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Código de caracteres tailandés 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Código de caracteres tailandés 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cirílico</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Turco</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Griego</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Código de caracteres tailandés 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Árabe</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnamita</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>JEMER</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Latín 2</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Lectura de pista 1 con disparo AUTOMÁTICO</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Lectura de pista 2 con disparo AUTOMÁTICO</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Lectura de pistas 1/2 con disparo AUTOMÁTICO</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Lectura de pista 3 con disparo AUTOMÁTICO</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Lectura de pistas 2/3 con disparo AUTOMÁTICO</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>Disparador MSR no utilizado</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Lectura de pistas 1/2/3 por comando</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Lectura de pistas 1/2/3 con disparo AUTOMÁTICO</translation>
    </message>
    <message>
        <source>font</source>
        <translation>fuente</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>¡Valor no válido!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>¡No se pudo guardar la configuración VMSM!<byte value="xd"/>
Compruebe el estado de la impresora.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>¡Configuración VMSM establecida correctamente! <byte value="xd"/>
Apague y vuelva a encender la impresora.</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>¡No hay ninguna impresora USB conectada!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>¡Error al abrir el puerto!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>¡El modelo de impresora no coincide!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>¡No se pudo obtener la versión de la impresora!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Obtener estado</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Establecer estado</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>¡No se pudieron restablecer los valores de fábrica!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>¡No se pudo obtener la página de códigos!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>¡No se pudo obtener el modo MSR!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>¡No se pudieron leer los datos de SW1!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>¡No se pudieron leer los datos de SW2!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>¡No se pudieron leer los datos de SW3!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>¡No se pudieron leer los datos de SW5!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>¡No se pudieron leer los datos de SW6!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>¡No se pudieron leer los datos de SW7!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>¡No se pudieron leer los datos de IFSW1!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>¡No se pudieron leer los datos de IFSW2!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>¡No se pudieron leer los datos de IFSW3!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>¡No se pudieron leer los datos de IFSW4!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>¡No se pudo leer el código centinela de la pista 1!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>¡No se pudo leer el código centinela de la pista 2!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>¡No se pudo leer el código centinela de la pista 3!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>¡No se pudo establecer el carácter centinela de la pista 1!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>¡No se pudo establecer el carácter centinela de la pista 2!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>¡No se pudo establecer el carácter centinela de la pista 3!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>¡No se pudo leer el modo de conexión Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>¡No se pudo leer el nombre del dispositivo Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>¡No se pudo leer el código PIN de Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>¡No se pudo leer la información de cifrado Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>¡No se pudieron leer los datos de MSW1!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>¡No se pudieron leer los datos de MSW2!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>¡No se pudieron leer los datos de MSW3!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>¡No se pudieron leer los datos de MSW5!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>¡No se pudieron leer los datos de MSW6!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>¡No se pudieron leer los datos de MSW7!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>¡No se pudieron leer los datos de MSW8!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>¡No se pudo enviar el comando inicial!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>¡No se pudo establecer la información Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>¡No se pudo enviar el comando de fin de configuración!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>¡No se pudo establecer la información de la interfaz serie!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Completado.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNA</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (p. ej. \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>HEXADECIMAL (p. ej. \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Gestor de interruptores de memoria virtual</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modo 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modo 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modo 3</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>Ajustes de impresora 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>Ajustes de impresora 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>Interfaz de la impresora</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>¡No se pudo obtener la posición de corte!</translation>
    </message>
</context>
</TS>
