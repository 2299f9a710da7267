<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Tessaly のバージョン情報</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期値に戻す</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Tessaly 設定 (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>設定を %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>設定ファイル %1 はインポートされませんでした: %2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>このプリンターのファームウェアが対応していないため、ファイルの次の設定は適用されませんでした: %1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>標準フォント</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>フォント A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>フォント B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>フォント C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>2バイトフォントモード</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>印字濃度</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>印字速度</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>標準コードページ</translation>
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
        <translation>用紙切れブザー :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>電池残量低下ブザー :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>自動電源オフ時間 :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>分 (0~90 例: 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>省電力移行時間 :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>秒 (0, 10~255 例: 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>ティアオフ位置 :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>単位 (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR トリガー :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>正の整数を入力してください。</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>シリアルインターフェイス設定</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>ボーレート :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>データビット :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>パリティ :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>ストップビット :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Bluetooth インターフェイス設定</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Bluetooth 設定を有効にする</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>認証と暗号化</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>接続モード</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>PIN コード</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>BLE モードを有効にする</translation>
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
        <translation>MSR 詳細設定</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>センチネルオプション</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>固定センチネル</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>可変センチネル</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>トラック%1 開始コード</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>トラック%1 終了コード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>16進数の形式が正しくありません!!</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>センチネルの長さが 10 を超えています ( 範囲: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>センチネルの値が正しくありません (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>ファームウェアダウンロードマネージャー</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>ダウンロードの進行状況</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>状態 : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> ファームウェアファイルをダウンロードする準備ができました。</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>ファームウェアをダウンロード中です... プリンターの電源を切らないでください!!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>ダウンロード開始</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>ファームウェアファイル (*.fls) を選択してください。 </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>ファームウェアファイル(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>ファームウェアのダウンロード準備完了。</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>ファームウェアのダウンロードに成功しました!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>ファームウェアのダウンロードが完了しました。プリンターを再起動してください!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>エラー : ファイルを開けません!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>エラー : ファームウェアファイルが空です。何も送信していません。</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>エラー : ファイルが %1 MiB を超えているため、ファームウェアイメージではありません。何も送信していません。</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>エラー : ポートを開けません! プリンターを確認してください</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>エラー : 送信に失敗しました!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV イメージマネージャー</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>イメージ一覧</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>イメージを追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>自動アドレス割り当て</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>色範囲の変更</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>明るさ </translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV イメージ一覧</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>NV イメージ領域が不足しています!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;イメージ: %1/%2 - メモリ: %3/%4 (バイト)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>イメージ一覧には最大 %1 個まで登録できます。</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>イメージファイルを読み込めませんでした!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>BMP ファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>選択した項目をすべて削除しますか?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>イメージのダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>アドレスを選択してください!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>イメージ一覧は保存されませんでした。</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>イメージファイルをビットマップとして読み込めなくなりました。移動、削除、または変更されています。</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>イメージが大きすぎて 1 つのキーコードに保存できません (最大 65524 バイト。例: 832 ドットの全幅で 630 行)。</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>イメージを印字幅に拡大縮小できません (行数が 0 になるか、65535 を超えます)。</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>1 回のダウンロードにはイメージが多すぎます (最大 255 個)。</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>%1 に割り当てられる空きアドレスがありません。</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV イメージマネージャー</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>アドレスコード : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>アドレスコード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>アドレスは 2 文字で、英字、数字、空白、その他の印字可能な ASCII 文字を使用できます。</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>そのアドレスはすでに存在します!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV イメージマネージャー</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>ダウンロードを中止しました...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>NV イメージのアドレスを読み取れませんでした!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> サポートされていない操作です!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> データを書き込めませんでした!<byte value="xd"/>
プリンターを確認してください。</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>選択した NV イメージを削除しています...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>すべての NV イメージを削除しています...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> ダウンロード中...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>ダウンロードを完了しています...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>すべての NV イメージを印刷しています...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>選択した NV イメージを印刷しています...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>プリンターがダウンロードをすべて受信したら停止します...</translation>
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
        <translation>説明</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>インターフェイス :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>ボーレート :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>TCP ポート</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>データビット :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>ストップビット :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>パリティ :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>フロー制御 :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>仮想メモリスイッチマネージャー</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV イメージマネージャー</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>ファームウェアマネージャー</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>シリアル / RS232C</translation>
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
        <translation>奇数</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>偶数</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: このコンピューターにはそのシリアルデバイスがありません</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 は %2 です</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>通信設定は保存されませんでした。<byte value="xd"/>
このまま終了しますか?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>状態の取得</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings were not saved on this computer.</source>
        <translation>設定はこのコンピューターに保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly</source>
        <translation>Tessaly のバージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * メニューを選択 <byte value="xd"/>
 Tessaly へようこそ。通信設定やコードページの変更、NV イメージのダウンロードなどを行えます。</translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation>ZMP-T7 Tessaly for PC V1.0.2</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>レシート</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>印字濃度</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - 米国、標準ヨーロッパ</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>カタカナ</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - 多言語</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - ポルトガル語</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - カナダフランス語</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - 北欧</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - ラテン I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - キリル文字 #2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - ラテン 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - ユーロ</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - ヘブライ語 DOS コード</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - アラビア語</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>タイ文字コード 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - ギリシャ語</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - トルコ語</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - バルト語</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>ペルシャ語</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - キリル文字</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - ギリシャ語</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - バルト語</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>タイ文字コード 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - ヘブライ語新コード</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>タイ文字コード 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>タイ文字コード 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - キリル文字</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - トルコ語</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - ギリシャ語</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>タイ文字コード 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - アラビア語</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - ベトナム語</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>クメール語</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - ラテン 2</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>トラック 1 読み取り (自動トリガー)</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>トラック 2 読み取り (自動トリガー)</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>トラック 1/2 読み取り (自動トリガー)</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>トラック 3 読み取り (自動トリガー)</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>トラック 2/3 読み取り (自動トリガー)</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>MSR トリガーを使用しない</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>トラック 1/2/3 読み取り (コマンド)</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>トラック 1/2/3 読み取り (自動トリガー)</translation>
    </message>
    <message>
        <source>font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>値が正しくありません!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>VMSM 設定を保存できませんでした!<byte value="xd"/>
プリンターの状態を確認してください。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>VMSM 設定が完了しました! <byte value="xd"/>
プリンターの電源を入れ直してください。</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>USB プリンターが接続されていません!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>ポートを開けません!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>プリンターの機種が一致しません!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>プリンターのバージョンを取得できませんでした!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>状態の取得</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>状態の設定</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>工場出荷時設定に戻せませんでした!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>コードページを取得できませんでした!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>MSR モードを取得できませんでした!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>SW1 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>SW2 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>SW3 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>SW5 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>SW6 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>SW7 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>IFSW1 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>IFSW2 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>IFSW3 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>IFSW4 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>トラック 1 のセンチネルコードを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>トラック 2 のセンチネルコードを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>トラック 3 のセンチネルコードを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>トラック 1 のセンチネル文字を設定できませんでした!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>トラック 2 のセンチネル文字を設定できませんでした!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>トラック 3 のセンチネル文字を設定できませんでした!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Bluetooth の接続モードを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Bluetooth のデバイス名を読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Bluetooth の PIN コードを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Bluetooth の暗号化情報を読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>MSW1 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>MSW2 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>MSW3 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>MSW5 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>MSW6 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>MSW7 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>MSW8 のデータを読み取れませんでした!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>初期化コマンドを設定できませんでした!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Bluetooth 情報を設定できませんでした!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>設定終了コマンドを書き込めませんでした!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>シリアル情報を設定できませんでした!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (例: \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>16進数 (例: \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>仮想メモリスイッチマネージャー</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>モード 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>モード 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>モード 3</translation>
    </message>
    <message>
        <source>Printer Setting 1</source>
        <translation>プリンター設定 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>プリンター設定 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>プリンターインターフェイス</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>ティアオフ位置を取得できませんでした!</translation>
    </message>
</context>
</TS>
