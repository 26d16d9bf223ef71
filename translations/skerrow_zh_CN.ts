<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>开头附近</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>结尾附近</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>中间</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>平稳。</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>上升</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>总体变化不大</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1；最低值在%2，最高值在%3。</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a label and its value, read as one phrase</comment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Lightning within %1</source>
        <comment>%1 is a distance</comment>
        <translation>%1 内有闪电</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>闪电 %n 次 · 最近 %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>开始下雨</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>气象站中断</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>%1 已有 %2 分钟没有观测数据</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>气象站已恢复</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 已恢复发送数据</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>气象站电量低</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜冻</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>高温</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>热指数 %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>无法监听 UDP 50222：%1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>登录时启动：%1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>来自局域网的天气</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>气象站</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>正在等待气温</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>已发现气象站。第一条完整观测通常在一分钟内到达。</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>重新监听</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>正在等待你的气象站</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>UDP 端口 50222 被占用</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>发现过程是自动的。请将这台计算机连接到与气象站集线器相同的局域网，并在防火墙中放行端口 50222 的入站 UDP。</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>正在监听 UDP 50222 • 无需登录云端</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow 每 5 秒重试一次 • 无需登录云端</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>看不到你的气象站？</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>访客 Wi-Fi、VPN、防火墙和不同的 VLAN 可能会阻挡集线器的本地广播。请确认防火墙放行端口 50222 的入站 UDP（例如“sudo ufw allow 50222/udp”）。发现过程最多可能需要一分钟。</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>正在发现气象站</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>端口 50222 被占用 · 正在重试</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>正在等待新的观测</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>本地连接</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>数据过时 / 等待中</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>观测时间 %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>气温不是最新的。请检查集线器和网络。</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>最后一个数据包</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>集线器状态</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>每种类型仅保留最新数据包，不保存历史记录。</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>设备和集线器诊断</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>所有接收到的数据</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Steady</source>
        <comment>pressure tendency</comment>
        <translation>平稳</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>缓慢上升</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>上升</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>快速上升</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>急剧上升</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>缓慢下降</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>下降</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>快速下降</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>急剧下降</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>正在靠近</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>正在远离</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>距离不变</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>瞬时风</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>风向</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>体感温度 · 热指数</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>体感温度 · 风寒指数</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>体感温度 · 气温</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>海平面气压</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>正在收集，%1 就绪</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>气压趋势</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>今日最低气温</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>今日最高气温</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>气温</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>本站气压</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>%1 以来降水量</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>闪电次数 · 近 1 小时</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>闪电次数 · 近 3 小时</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>最近闪电 · 3 小时</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>雷暴</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>未知</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>雨</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>冰雹</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>雨和冰雹</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>露点温度（计算值）</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>大气</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>风 · 观测</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>平均风速</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>阵风</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>最小风速</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>采样间隔</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>降水量 · 前 1 分钟</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>降水</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>闪电次数 · 报告间隔</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>闪电平均距离</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>气象站不广播日降水总量，本应用也不会自行推算日累计值。</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>降雨和闪电</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>日照和光照</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>紫外线指数</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>太阳辐射</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>照度</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>气象站</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>报告间隔</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>集线器</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>集线器局域网地址</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>降雨开始</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>闪电</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>闪电距离</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>闪电能量</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>最近事件 · 启动以来</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>闪电距离</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>附近有闪电</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>开始下雨</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>气象站中断或恢复</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>气象站电量低</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>霜冻（32 °F 或以下）</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>霜冻（0 °C 或以下）</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>高温（热指数 104 °F 或以上）</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>高温（热指数 40 °C 或以上）</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>勿扰时段开始</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>勿扰时段结束</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>勿扰时段内只显示闪电提醒。</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>所有气象站</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>否则只提醒所选气象站的情况。</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>托盘小数位</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>风速</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>气压</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>降水量</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>距离</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>气象站海拔</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>英尺，例如 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>米，例如 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>托盘中显示体感温度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Fahrenheit · °F</source>
        <translation>华氏度 · °F</translation>
    </message>
    <message>
        <source>Celsius · °C</source>
        <translation>摄氏度 · °C</translation>
    </message>
    <message>
        <source>Other units</source>
        <translation>其他单位</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>英制（mph、in）</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>公制（m/s、mm）</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>所有读数都保留在这台计算机上。无需账户，没有统计分析，也不请求云端。气温按气象站的报告间隔更新，瞬时风更新更频繁。</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>托盘样式</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>徽标</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>纯文本</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>打开 Skerrow</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>退出 Skerrow</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · 正在发现本地气象站</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · 正在等待新数据</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · 局域网实时天气</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>体感温度 %1 · 气温 %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>体感温度 %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>气象站温度 %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · UDP 端口 50222 被占用 · 每 5 秒重试一次</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>无风</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>软风</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>轻风</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>微风</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>和风</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>劲风</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>强风</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>疾风</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>大风</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>烈风</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>狂风</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>暴风</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>飓风</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation>北</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation>北东北</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation>东北</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation>东东北</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation>东</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation>东东南</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation>东南</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation>南东南</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation>南</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation>南西南</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>西南</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>西西南</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation>西</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation>西西北</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation>西北</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation>北西北</translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation>节 · kn</translation>
    </message>
    <message>
        <source>Beaufort · Bft</source>
        <translation>蒲福风级 · Bft</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>seconds</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>分钟</translation>
    </message>
</context>
</TS>
