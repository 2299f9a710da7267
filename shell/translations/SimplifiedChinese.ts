<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>关于 Tessaly</translation>
    </message>
    <message>
        <source>Tessaly </source>
        <translation>Tessaly </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Tessaly settings (*.json)</source>
        <translation>Tessaly 设置 (*.json)</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: %2</source>
        <translation>无法将设置写入 %1：%2</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>The settings file %1 was not imported: %2</source>
        <translation>未导入设置文件 %1：%2</translation>
    </message>
    <message>
        <source>These settings of the file were not taken, because this printer&apos;s firmware does not have them: %1</source>
        <translation>由于此打印机的固件不支持，文件中的以下设置未被采用：%1</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab1</name>
    <message>
        <source>Default Font Type</source>
        <translation>默认字体</translation>
    </message>
    <message>
        <source>Font A ( 12 x 24 )</source>
        <translation>字体 A ( 12 x 24 )</translation>
    </message>
    <message>
        <source>Font B ( 9 x 17 ) </source>
        <translation>字体 B ( 9 x 17 ) </translation>
    </message>
    <message>
        <source>Font C ( 9 x 24 )</source>
        <translation>字体 C ( 9 x 24 )</translation>
    </message>
    <message>
        <source>Double Byte Font Mode</source>
        <translation>双字节字体模式</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(KOREA C-5601)</translation>
    </message>
    <message>
        <source>Printing Density</source>
        <translation>打印浓度</translation>
    </message>
    <message>
        <source>Printing Speed</source>
        <translation>打印速度</translation>
    </message>
    <message>
        <source>Default Code Page</source>
        <translation>默认代码页</translation>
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
        <translation>缺纸提示音 :</translation>
    </message>
    <message>
        <source>Low Battery Beep :</source>
        <translation>电量低提示音 :</translation>
    </message>
    <message>
        <source>Auto Power Off Time :</source>
        <translation>自动关机时间 :</translation>
    </message>
    <message>
        <source>min (0~90 ex&gt; 30)</source>
        <translation>分钟 (0~90 例: 30)</translation>
    </message>
    <message>
        <source>Power Saving Time :</source>
        <translation>省电时间 :</translation>
    </message>
    <message>
        <source>sec (0, 10~255 ex&gt; 100)</source>
        <translation>秒 (0, 10~255 例: 100)</translation>
    </message>
    <message>
        <source>Tear Off Position :</source>
        <translation>撕纸位置 :</translation>
    </message>
    <message>
        <source>units (0~320)</source>
        <translation>单位 (0~320)</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>磁卡触发 :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>请输入正整数。</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
</context>
<context>
    <name>CDlgVMSMTab3</name>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>波特率 :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>数据位 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>校验位 :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>停止位 :</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>蓝牙接口设置</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>启用蓝牙设置</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption</source>
        <translation>认证与加密</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>连接模式</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Enable BLE Mode</source>
        <translation>启用 BLE 模式</translation>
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
        <translation>高级磁卡设置</translation>
    </message>
    <message>
        <source>Sentinal Option</source>
        <translation>起止符选项</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>固定起止符</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>动态起止符</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>磁道%1 起始符</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>磁道%1 结束符</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>十六进制格式无效!!</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>起止符长度超过 10 ( 范围: 1~10 )</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>起止符取值无效 (0x20~0x7F)</translation>
    </message>
</context>
<context>
    <name>CFirmwarednDlg</name>
    <message>
        <source>Firmware Download Manager</source>
        <translation>固件下载管理器</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>状态 : </translation>
    </message>
    <message>
        <source> Ready to download firmware file.</source>
        <translation> 准备下载固件文件。</translation>
    </message>
    <message>
        <source>Firmware is downloading...Don&apos;t turn off the printer!!!</source>
        <translation>正在下载固件... 请勿关闭打印机!!!</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Select Firmware File(*.fls). </source>
        <translation>请选择固件文件 (*.fls)。 </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Firmware File(*.fls)</source>
        <translation>固件文件(*.fls)</translation>
    </message>
    <message>
        <source>Ready firmware download.</source>
        <translation>固件下载已就绪。</translation>
    </message>
    <message>
        <source>Success to download firmware!</source>
        <translation>固件下载成功!</translation>
    </message>
    <message>
        <source>Finished to download firmware and Reset the printer!</source>
        <translation>固件下载完成,请重新启动打印机!</translation>
    </message>
    <message>
        <source>Error : File Open Error!</source>
        <translation>错误 : 无法打开文件!</translation>
    </message>
    <message>
        <source>Error : The firmware file is empty. Nothing was sent.</source>
        <translation>错误 : 固件文件为空,未发送任何数据。</translation>
    </message>
    <message>
        <source>Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.</source>
        <translation>错误 : 文件大于 %1 MiB,不可能是固件映像,未发送任何数据。</translation>
    </message>
    <message>
        <source>Error : OpenPort! Please check printer</source>
        <translation>错误 : 无法打开端口!请检查打印机</translation>
    </message>
    <message>
        <source>Error : Send Failed!</source>
        <translation>错误 : 发送失败!</translation>
    </message>
</context>
<context>
    <name>CNVDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 图像管理器</translation>
    </message>
    <message>
        <source>Image List</source>
        <translation>图像列表</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加图像</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>自动分配地址</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Change Color Range</source>
        <translation>更改颜色范围</translation>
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
        <translation>NV 图像列表</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>NV 图像存储区不足!</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;图像: %1/%2 - 内存: %3/%4 (字节)&gt;</translation>
    </message>
    <message>
        <source>The image list holds at most %1 images.</source>
        <translation>图像列表最多容纳 %1 个图像。</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>加载图像文件失败!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>未选择 BMP 文件。</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>确定要移除所有选中的项目吗?</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>已取消图像下载。</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>请选择地址!</translation>
    </message>
    <message>
        <source>The image list was not saved.</source>
        <translation>图像列表未保存。</translation>
    </message>
    <message>
        <source>The image file can no longer be loaded as a bitmap; it was moved, deleted or changed.</source>
        <translation>图像文件已无法作为位图加载,可能已被移动、删除或修改。</translation>
    </message>
    <message>
        <source>The image is too large to be stored under one key code (at most 65524 bytes, for example 630 rows at the full width of 832 dots).</source>
        <translation>图像过大,无法存储在一个键码下(最多 65524 字节,例如 832 点全宽时 630 行)。</translation>
    </message>
    <message>
        <source>The image cannot be scaled to the print width (it would have no rows, or more than 65535).</source>
        <translation>图像无法缩放到打印宽度(将没有任何行,或超过 65535 行)。</translation>
    </message>
    <message>
        <source>Too many images for one download (at most 255).</source>
        <translation>一次下载的图像过多(最多 255 个)。</translation>
    </message>
    <message>
        <source>No free address is left for %1.</source>
        <translation>没有可分配给 %1 的空闲地址。</translation>
    </message>
</context>
<context>
    <name>CNvAddrDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 图像管理器</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>地址码 : </translation>
    </message>
    <message>
        <source>Address Code</source>
        <translation>地址码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>An address is two characters, each a letter, digit, space or other printable ASCII character.</source>
        <translation>地址由两个字符组成,可以是字母、数字、空格或其他可打印的 ASCII 字符。</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>地址已存在!</translation>
    </message>
</context>
<context>
    <name>CNvProDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 图像管理器</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>下载已停止...</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>读取 NV 图像地址失败!</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> 不支持的操作!</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> 写入数据失败!<byte value="xd"/>
请检查打印机。</translation>
    </message>
    <message>
        <source>Progressing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>正在删除选中的 NV 图像...</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>正在删除所有 NV 图像...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> 正在下载...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>正在完成下载...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>正在打印所有 NV 图像...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>正在打印选中的 NV 图像...</translation>
    </message>
    <message>
        <source>Stopping once the printer has the whole download...</source>
        <translation>打印机收到全部下载数据后将停止...</translation>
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
        <translation>说明</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>接口 :</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>波特率 :</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>数据位 :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>停止位 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>校验位 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>流控制 :</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>虚拟存储开关管理器</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 图像管理器</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>固件管理器</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>串口 / RS232C</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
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
        <translation>奇校验</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation>DTR/DSR</translation>
    </message>
    <message>
        <source>%1: no such serial device on this computer</source>
        <translation>%1: 本机没有此串口设备</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 即 %2</translation>
    </message>
    <message>
        <source>The communication setting was not saved.<byte value="xd"/>
Exit anyway?</source>
        <translation>通信设置未保存。<byte value="xd"/>
仍要退出吗?</translation>
    </message>
</context>
<context>
    <name>CVmsmProDlg</name>
    <message>
        <source>Get Status</source>
        <translation>读取状态</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>设置未保存到本机。</translation>
    </message>
</context>
<context>
    <name>RunnerWindow</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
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
        <translation>关于 Tessaly(&amp;A)</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Tessaly. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * 选择菜单 <byte value="xd"/>
 这是 Tessaly 应用程序。您可以更改通信设置和代码页、下载 NV 图像等。</translation>
    </message>
    <message>
        <source>ZMP-T7 Tessaly for PC V1.0.2</source>
        <translation>ZMP-T7 Tessaly for PC V1.0.2</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>小票</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>打印浓度</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - 美国、标准欧洲</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>片假名</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - 多语言</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - 葡萄牙语</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - 加拿大法语</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - 北欧语</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - 拉丁语 I</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - 西里尔文 #2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - 拉丁语 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - 欧元</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - 希伯来语 DOS 编码</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - 阿拉伯语</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>泰文字符编码 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - 希腊语</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - 土耳其语</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - 波罗的海语</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - 西里尔文</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - 希腊语</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - 波罗的海语</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>泰文字符编码 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - 希伯来语新编码</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>泰文字符编码 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>泰文字符编码 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - 西里尔文</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - 土耳其语</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - 希腊语</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>泰文字符编码 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - 阿拉伯语</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - 越南语</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>高棉语</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - 拉丁语 2</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>磁道 1 读取(自动触发)</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>磁道 2 读取(自动触发)</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>磁道 1/2 读取(自动触发)</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>磁道 3 读取(自动触发)</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>磁道 2/3 读取(自动触发)</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>不使用磁卡触发</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>磁道 1/2/3 读取(指令)</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>磁道 1/2/3 读取(自动触发)</translation>
    </message>
    <message>
        <source>font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>数值无效!</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>VMSM 配置保存失败!<byte value="xd"/>
请检查打印机状态。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>VMSM 配置设置成功! <byte value="xd"/>
请重新开关打印机电源。</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>未连接 USB 打印机!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>端口打开错误!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>打印机型号不匹配!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>获取打印机版本失败!</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>读取状态</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>设置状态</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>恢复出厂设置失败!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>获取代码页失败!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>获取磁卡模式失败!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>读取 SW1 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>读取 SW2 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>读取 SW3 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>读取 SW5 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>读取 SW6 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>读取 SW7 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>读取 IFSW1 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>读取 IFSW2 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>读取 IFSW3 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>读取 IFSW4 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>读取磁道 1 起止符失败!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>读取磁道 2 起止符失败!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>读取磁道 3 起止符失败!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>设置磁道 1 起止字符失败!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>设置磁道 2 起止字符失败!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>设置磁道 3 起止字符失败!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>读取蓝牙连接模式失败!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>读取蓝牙设备名称失败!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>读取蓝牙 PIN 码失败!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>读取蓝牙加密信息失败!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>读取 MSW1 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>读取 MSW2 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>读取 MSW3 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>读取 MSW5 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>读取 MSW6 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>读取 MSW7 数据失败!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>读取 MSW8 数据失败!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>设置初始化指令失败!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>设置蓝牙信息失败!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>写入设置结束指令失败!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>设置串口信息失败!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>ASCII (ex: \&quot;START(1)\&quot;)</source>
        <translation>ASCII (例: \&quot;START(1)\&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: \&quot;0A 1F 10 4C\&quot;)</source>
        <translation>十六进制 (例: \&quot;0A 1F 10 4C\&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>虚拟存储开关管理器</translation>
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
        <translation>打印机设置 1</translation>
    </message>
    <message>
        <source>Printer Setting 2</source>
        <translation>打印机设置 2</translation>
    </message>
    <message>
        <source>Printer interface</source>
        <translation>打印机接口</translation>
    </message>
    <message>
        <source>Failed to get tear off position!</source>
        <translation>获取撕纸位置失败!</translation>
    </message>
</context>
</TS>
