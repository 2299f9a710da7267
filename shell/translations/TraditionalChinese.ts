<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>關於 Tessaly</translation>
    </message>
    <message>
        <source>Tessaly </source>
        <translation>Tessaly </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CDlgVMSM</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>匯出...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>匯入...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Tessaly 設定 (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>無法將設定寫入 %1：%2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>匯入設定</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>未匯入設定檔 %1：%2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>由於此印表機的韌體不支援，檔案中的下列設定未被採用：%1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>預設字型</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>字型 A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>字型 B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>字型 C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>雙位元組字型模式</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>列印濃度</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>列印速度</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>預設字碼頁</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab2</name>
    <message>
        <source>Service :</source>
        <translation>用途 :</translation>
    </message>
    <message>
        <source>Paper End Beep :</source>
        <translation>缺紙提示音 :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>電量不足提示音 :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>自動關機時間 :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>分鐘 (0~90 例: 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>省電時間 :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>秒 (0, 10~255 例: 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>撕紙位置 :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>單位 (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>磁卡觸發 :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>請輸入正整數。</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>請輸入 %1 到 %2 之間的整數。</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>序列埠設定</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>鮑率 :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>資料位元 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>同位檢查 :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>停止位元 :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>藍牙介面設定</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>啟用藍牙設定</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>驗證與加密</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>連線模式</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>PIN 碼</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>印表機名稱</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>啟用 BLE 模式</translation>
    </message>
</context>
<context>
    <name>CDlg_MsrAdvance</name>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (例: &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>進階磁卡設定</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>起止符號選項</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>固定起止符號</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>動態起止符號</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>磁軌%1 起始碼</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>磁軌%1 結束碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>十六進位格式無效!!</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>起止符號長度超過 10 ( 範圍: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>起止符號數值無效 (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>韌體下載管理員</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下載進度</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>狀態 : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> 準備下載韌體檔案。</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>正在下載韌體... 請勿關閉印表機!!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>開始下載</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>請選擇韌體檔案 (*.fls)。 </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>韌體檔案(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>韌體下載已就緒。</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>韌體下載成功!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>韌體下載完成,請重新啟動印表機!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>錯誤 : 無法開啟檔案!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>錯誤 : 韌體檔案是空的,未傳送任何資料。</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>錯誤 : 檔案大於 %1 MiB,不可能是韌體映像檔,未傳送任何資料。</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>錯誤 : 無法開啟連接埠!請檢查印表機</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>錯誤 : 傳送失敗!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 影像管理員</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>影像清單</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>新增影像</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>自動指定位址</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>變更色彩範圍</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>亮度 </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV 影像清單</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>NV 影像儲存區不足!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;影像: %1/%2 - 記憶體: %3/%4 (位元組)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>影像清單最多可容納 %1 個影像。</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>無法載入影像檔案!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>未選擇 BMP 檔案。</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>確定要移除所有選取的項目嗎?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>已取消影像下載。</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>請選擇位址!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>影像清單未儲存。</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>影像檔案已無法以點陣圖載入,可能已被移動、刪除或修改。</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>影像太大,無法儲存在一個鍵碼下(最多 65524 位元組,例如 832 點全寬時 630 列)。</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>影像無法縮放至列印寬度(將沒有任何列,或超過 65535 列)。</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>一次下載的影像太多(最多 255 個)。</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>沒有可分配給 %1 的空閒位址。</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 影像管理員</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>位址碼 : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>位址碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>位址由兩個字元組成,可以是字母、數字、空格或其他可列印的 ASCII 字元。</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>位址已存在!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 影像管理員</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>下載已停止...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>無法讀取 NV 影像位址!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> 不支援的操作!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> 無法寫入資料!<byte value="xd"/>
請檢查印表機。</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>處理中...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>正在刪除選取的 NV 影像...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>正在刪除所有 NV 影像...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> 下載中...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>正在完成下載...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>正在列印所有 NV 影像...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>正在列印選取的 NV 影像...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>印表機收到全部下載資料後將停止...</translation>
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
        <translation>說明</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>介面 :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>鮑率 :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>TCP 連接埠</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>資料位元 :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>停止位元 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>同位檢查 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>流量控制 :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>虛擬記憶體開關管理員</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 影像管理員</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>韌體管理員</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>序列埠 / RS232C</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>藍牙</translation>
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
        <translation>奇同位</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: 這部電腦沒有此序列裝置</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 即 %2</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>通訊設定未儲存。<byte value="xd"/>
仍要結束嗎?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>讀取狀態</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation>設定未儲存到這部電腦。</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>關於 Tessaly(&amp;A)</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * 選擇功能 <byte value="xd"/>
 這是 Tessaly 應用程式。您可以變更通訊設定與字碼頁、下載 NV 影像等。</translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation>ZMP-T7 Tessaly for PC V1.0.2</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>收據</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>列印濃度</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - 美國、標準歐洲</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>片假名</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - 多語言</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - 葡萄牙文</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - 加拿大法文</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - 北歐語系</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - 拉丁文 I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - 斯拉夫文 #2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - 拉丁文 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - 歐元</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - 希伯來文 DOS 編碼</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - 阿拉伯文</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>泰文字元碼 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - 希臘文</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - 土耳其文</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - 波羅的海語系</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>波斯文</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - 斯拉夫文</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - 希臘文</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - 波羅的海語系</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>泰文字元碼 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - 希伯來文新編碼</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>泰文字元碼 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>泰文字元碼 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - 斯拉夫文</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - 土耳其文</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - 希臘文</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>泰文字元碼 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - 阿拉伯文</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - 越南文</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>高棉文</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - 拉丁文 2</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>磁軌 1 讀取(自動觸發)</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>磁軌 2 讀取(自動觸發)</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>磁軌 1/2 讀取(自動觸發)</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>磁軌 3 讀取(自動觸發)</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>磁軌 2/3 讀取(自動觸發)</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>不使用磁卡觸發</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>磁軌 1/2/3 讀取(指令)</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>磁軌 1/2/3 讀取(自動觸發)</translation>
    </message>
    <message>
        <source>font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>數值無效!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>VMSM 設定儲存失敗!<byte value="xd"/>
請檢查印表機狀態。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>VMSM 設定成功! <byte value="xd"/>
請重新開關印表機電源。</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>未連接 USB 印表機!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>連接埠開啟錯誤!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>印表機型號不符!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>無法取得印表機版本!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>讀取狀態</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>設定狀態</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>恢復原廠設定失敗!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>無法取得字碼頁!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>無法取得磁卡模式!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>無法讀取 SW1 資料!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>無法讀取 SW2 資料!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>無法讀取 SW3 資料!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>無法讀取 SW5 資料!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>無法讀取 SW6 資料!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>無法讀取 SW7 資料!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>無法讀取 IFSW1 資料!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>無法讀取 IFSW2 資料!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>無法讀取 IFSW3 資料!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>無法讀取 IFSW4 資料!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>無法讀取磁軌 1 起止符號!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>無法讀取磁軌 2 起止符號!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>無法讀取磁軌 3 起止符號!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>無法設定磁軌 1 起止字元!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>無法設定磁軌 2 起止字元!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>無法設定磁軌 3 起止字元!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>無法讀取藍牙連線模式!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>無法讀取藍牙裝置名稱!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>無法讀取藍牙 PIN 碼!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>無法讀取藍牙加密資訊!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>無法讀取 MSW1 資料!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>無法讀取 MSW2 資料!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>無法讀取 MSW3 資料!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>無法讀取 MSW5 資料!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>無法讀取 MSW6 資料!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>無法讀取 MSW7 資料!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>無法讀取 MSW8 資料!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>無法設定初始化指令!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>無法設定藍牙資訊!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>無法寫入設定結束指令!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>無法設定序列埠資訊!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>無</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (例: \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>十六進位 (例: \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>虛擬記憶體開關管理員</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>模式 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>模式 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>模式 3</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>印表機設定 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>印表機設定 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>印表機介面</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>無法取得撕紙位置!</translation>
    </message>
</context>
</TS>
