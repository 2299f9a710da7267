<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>À propos de Tessaly</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Paramètres Tessaly (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>Impossible d&apos;écrire les paramètres dans %1 : %2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importer les paramètres</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas été importé : %2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>Ces paramètres du fichier n&apos;ont pas été appliqués, car le micrologiciel de cette imprimante ne les prend pas en charge : %1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>Police A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>Police B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>Police C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>Mode police double octet</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>Densité d&apos;impression</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>Vitesse d&apos;impression</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>Page de codes par défaut</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation>Service :</translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation>Bip de fin de papier :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>Bip de batterie faible :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>Arrêt automatique après :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>min (0~90, ex. 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>Mise en veille après :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>s (0, 10~255, ex. 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>Position de découpe :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>unités (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Déclenchement MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Saisissez un nombre entier positif.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Saisissez un nombre entier compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Configuration de l&apos;interface série</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Débit (bauds) :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bits d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Configuration de l&apos;interface Bluetooth</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Activer le réglage Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>Authentification &amp;&amp; chiffrement</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nom de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>Activer le mode BLE</translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (ex. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Réglages MSR avancés</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>Option sentinelle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Sentinelle statique</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Sentinelle dynamique</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Code de début piste %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Code de fin piste %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Format hexadécimal non valide !</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>La sentinelle dépasse 10 caractères ( plage : 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Valeur de sentinelle non valide (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Gestionnaire de téléchargement du micrologiciel</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>État : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> Prêt à télécharger le fichier du micrologiciel.</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>Téléchargement du micrologiciel... N&apos;éteignez pas l&apos;imprimante !!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Lancer le téléchargement</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>Sélectionnez le fichier du micrologiciel (*.fls). </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>Fichier du micrologiciel(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>Prêt pour le téléchargement du micrologiciel.</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>Micrologiciel téléchargé avec succès !</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>Téléchargement du micrologiciel terminé. Redémarrez l&apos;imprimante !</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>Erreur : Impossible d&apos;ouvrir le fichier !</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>Erreur : Le fichier du micrologiciel est vide. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>Erreur : Le fichier dépasse %1 Mio et ne peut pas être une image de micrologiciel. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>Erreur : Impossible d&apos;ouvrir le port ! Vérifiez l&apos;imprimante</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>Erreur : Échec de l&apos;envoi !</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestionnaire d&apos;images NV</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>Liste des images</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Adressage automatique</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>Modifier la plage de couleurs</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Luminosité </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>Liste des images NV</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Zone d&apos;images NV trop petite !</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Images : %1/%2 - Mémoire : %3/%4 (octets)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>La liste peut contenir au plus %1 images.</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Impossible de charger le fichier image !</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Aucun fichier BMP n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Voulez-vous supprimer tous les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Le téléchargement des images a été annulé.</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Veuillez choisir une adresse !</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>La liste des images n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>Le fichier image ne peut plus être chargé comme bitmap ; il a été déplacé, supprimé ou modifié.</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>L&apos;image est trop grande pour être enregistrée sous un seul code de clé (65524 octets au plus, par exemple 630 lignes sur toute la largeur de 832 points).</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>L&apos;image ne peut pas être mise à l&apos;échelle de la largeur d&apos;impression (elle n&apos;aurait aucune ligne, ou plus de 65535).</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>Trop d&apos;images pour un seul téléchargement (255 au plus).</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>Il ne reste aucune adresse libre pour %1.</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestionnaire d&apos;images NV</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Code d&apos;adresse : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>Code d&apos;adresse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>Une adresse compte deux caractères : lettres, chiffres, espaces ou autres caractères ASCII imprimables.</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Cette adresse existe déjà !</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestionnaire d&apos;images NV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Téléchargement interrompu...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Impossible de lire les adresses des images NV !</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Opération non prise en charge !</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Impossible d&apos;écrire les données !<byte value="xd"/>
Vérifiez l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Suppression de l&apos;image NV sélectionnée...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Suppression de toutes les images NV...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Téléchargement...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Fin du téléchargement...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Impression de toutes les images NV...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Impression de l&apos;image NV sélectionnée...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>Arrêt dès que l&apos;imprimante aura reçu tout le téléchargement...</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interface :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Débit (bauds) :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>Port TCP</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bits d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Contrôle de flux :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Gestionnaire des commutateurs de mémoire virtuels</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestionnaire d&apos;images NV</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Gestionnaire de micrologiciel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Série / RS232C</translation>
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
        <translation>IMPAIRE</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PAIRE</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1 : aucun périphérique série de ce nom sur cet ordinateur</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>Le réglage de communication n&apos;a pas été enregistré.<byte value="xd"/>
Quitter quand même ?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Lecture de l&apos;état</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation>Les réglages n&apos;ont pas été enregistrés sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>À &amp;propos de Tessaly</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Choisissez un menu <byte value="xd"/>
 Cette application est Tessaly. Elle permet de modifier le réglage de communication et la page de codes, de télécharger des images NV, etc.</translation>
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
        <translation>Ticket de caisse</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>densité d&apos;impression</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - États-Unis, Europe standard</translation>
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
        <translation>PC860 - Portugais</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Français canadien</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nordique</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Latin I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cyrillique n° 2</translation>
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
        <translation>PC862 - Hébreu (code DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arabe</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Code de caractères thaï 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Grec</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Turc</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Balte</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Farsi</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cyrillique</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Grec</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Balte</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Code de caractères thaï 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Hébreu (nouveau code)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Code de caractères thaï 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Code de caractères thaï 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cyrillique</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Turc</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Grec</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Code de caractères thaï 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arabe</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnamien</translation>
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
        <translation>Lecture piste 1, déclenchement AUTO</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Lecture piste 2, déclenchement AUTO</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Lecture pistes 1/2, déclenchement AUTO</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Lecture piste 3, déclenchement AUTO</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Lecture pistes 2/3, déclenchement AUTO</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>Déclenchement MSR non utilisé</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Lecture pistes 1/2/3 par commande</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Lecture pistes 1/2/3, déclenchement AUTO</translation>
    </message>
    <message>
        <source>font</source>
        <translation>police</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Valeur non valide !</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>Échec de l&apos;enregistrement de la configuration VMSM !<byte value="xd"/>
Vérifiez l&apos;état de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>Configuration VMSM appliquée avec succès ! <byte value="xd"/>
Éteignez puis rallumez l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Aucune imprimante USB connectée !</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Erreur d&apos;ouverture du port !</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Le modèle d&apos;imprimante ne correspond pas !</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Impossible de lire la version de l&apos;imprimante !</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Lecture de l&apos;état</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Écriture de l&apos;état</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Échec du retour aux réglages d&apos;usine !</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Impossible de lire la page de codes !</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Impossible de lire le mode MSR !</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Impossible de lire les données SW1 !</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Impossible de lire les données SW2 !</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Impossible de lire les données SW3 !</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Impossible de lire les données SW5 !</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Impossible de lire les données SW6 !</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Impossible de lire les données SW7 !</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Impossible de lire les données IFSW1 !</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Impossible de lire les données IFSW2 !</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Impossible de lire les données IFSW3 !</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Impossible de lire les données IFSW4 !</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Impossible de lire le code sentinelle de la piste 1 !</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Impossible de lire le code sentinelle de la piste 2 !</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Impossible de lire le code sentinelle de la piste 3 !</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Impossible de définir le caractère sentinelle de la piste 1 !</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Impossible de définir le caractère sentinelle de la piste 2 !</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Impossible de définir le caractère sentinelle de la piste 3 !</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Impossible de lire le mode de connexion Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Impossible de lire le nom du périphérique Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Impossible de lire le code PIN Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Impossible de lire les informations de chiffrement Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Impossible de lire les données MSW1 !</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Impossible de lire les données MSW2 !</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Impossible de lire les données MSW3 !</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Impossible de lire les données MSW5 !</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Impossible de lire les données MSW6 !</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Impossible de lire les données MSW7 !</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Impossible de lire les données MSW8 !</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Impossible d&apos;envoyer la commande d&apos;initialisation !</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Impossible de définir les informations Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Impossible d&apos;envoyer la commande de fin de réglage !</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Impossible de définir les informations série !</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUNE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (ex. \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>HEXA (ex. \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Gestionnaire des commutateurs de mémoire virtuels</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Mode 3</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>Réglages imprimante 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>Réglages imprimante 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>Interface de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>Impossible de lire la position de découpe !</translation>
    </message>
</context>
</TS>
