<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>始め付近</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>終わり付近</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>中ほど</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>横ばい。</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>上昇</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>全体にほぼ変化なし</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1。最低は%2、最高は%3。</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a label and its value, read as one phrase</comment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Lightning within %1</source>
        <comment>%1 is a distance</comment>
        <translation>%1 以内で雷</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>雷 %n 回 · 最短距離 %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>雨が降り始めました</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>ステーションの送信途絶</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>%1 から %2 分間観測がありません</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>ステーション復帰</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 の送信が再開しました</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>ステーションの電池残量低下</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>高温</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>熱指数 %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>UDP 50222 で受信できません：%1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>ログイン時の起動：%1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>LAN から届く気象データ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>ステーション</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>気温を待っています</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>ステーションを検出しました。最初の観測データは通常 1 分以内に届きます。</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>受信を再試行</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>ステーションを待ち受け中</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>UDP ポート 50222 は使用中です</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>検出は自動で行われます。このコンピューターをステーションのハブと同じローカルネットワークに接続し、ファイアウォールで UDP ポート 50222 の受信を許可してください。</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>UDP 50222 で受信中 • クラウドへのログイン不要</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow は 5 秒ごとに再試行します • クラウドへのログイン不要</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>ステーションが見つかりませんか？</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>ゲスト Wi-Fi、VPN、ファイアウォール、異なる VLAN によって、ハブのローカルブロードキャストが届かないことがあります。ファイアウォールで UDP ポート 50222 の受信が許可されているか確認してください（例：「sudo ufw allow 50222/udp」）。検出には最大 1 分かかることがあります。</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>ステーションを検索中</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>ポート 50222 使用中 · 再試行中</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>新しい観測データを待っています</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>ローカル接続</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>古いデータ / 待機中</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>観測時刻 %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>気温が古いままです。ハブと接続を確認してください。</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>最終パケット</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>ハブの状態</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>種類ごとの最新パケットのみ。履歴は保存しません。</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>デバイスとハブの診断</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>受信したすべてのデータ</translation>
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
        <translation>横ばい</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>緩やかに上昇</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>上昇</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>急上昇</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>非常に急な上昇</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>緩やかに下降</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>下降</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>急下降</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>非常に急な下降</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>接近中</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>遠ざかり中</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>停滞</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>瞬間風速</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>風速</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>風向</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>体感温度 · 熱指数</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>体感温度 · 風冷指数</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>体感温度 · 気温</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>海面気圧</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>集計中（%1 に完了）</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>気圧傾向</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>今日の最低気温</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>今日の最高気温</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>気温</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>現地気圧</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>%1 からの降水量</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>雷の回数 · 過去 1 時間</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>雷の回数 · 過去 3 時間</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>最も近い雷 · 3 時間</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>雷雲</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>不明</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>雨</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>ひょう</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>雨とひょう</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>露点温度（計算値）</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>大気</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>風 · 観測</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>平均風速</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>最大瞬間風速</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>最小風速</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>計測間隔</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>降水量 · 直前 1 分</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>降水</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>雷の回数 · 送信間隔</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>雷の平均距離</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>ステーションは日降水量を送信しません。このアプリが独自に算出することもありません。</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>雨と雷</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>日射と光</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>UV インデックス</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>日射量</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>照度</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>ステーション</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>送信間隔</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>ハブの LAN アドレス</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>降り始め</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>雷</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>雷までの距離</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>雷のエネルギー</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>最近のイベント · 起動後</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>雷の距離</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>近くの雷</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>雨の降り始め</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>ステーションの途絶・復帰</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>ステーションの電池残量低下</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>霜（32 °F 以下）</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>霜（0 °C 以下）</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>高温（熱指数 104 °F 以上）</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>高温（熱指数 40 °C 以上）</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>通知停止の開始</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>通知停止の終了</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>通知停止中も雷は通知します。</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>すべてのステーション</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>オフの場合は選択中のステーションのみ通知します。</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>トレイの小数桁</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>風速</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>気圧</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>降水量</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>距離</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>標高</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>例：1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>例：350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>トレイに体感温度を表示</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Fahrenheit · °F</source>
        <translation>華氏 · °F</translation>
    </message>
    <message>
        <source>Celsius · °C</source>
        <translation>摂氏 · °C</translation>
    </message>
    <message>
        <source>Other units</source>
        <translation>その他の単位</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>ヤード・ポンド法（mph、in）</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>メートル法（m/s、mm）</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>すべての観測データはこのコンピューター内にとどまります。アカウント、分析、クラウドへの通信はありません。気温はステーションの送信間隔で、瞬間風速はより頻繁に更新されます。</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>トレイの表示</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>バッジ</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Skerrow を開く</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Skerrow を終了</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · ローカルのステーションを検索中</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · 新しいデータを待っています</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · LAN のライブ気象</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>体感温度 %1 · 気温 %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>体感温度 %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>ステーションの気温 %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · UDP ポート 50222 は使用中 · 5 秒ごとに再試行</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>静穏</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>至軽風</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>軽風</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>軟風</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>和風</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>疾風</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>雄風</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>強風</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>疾強風</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>大強風</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>全強風</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>暴風</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>颶風</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation>北</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation>北北東</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation>北東</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation>東北東</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation>東</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation>東南東</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation>南東</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation>南南東</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation>南</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation>南南西</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>南西</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>西南西</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation>西</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation>西北西</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation>北西</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation>北北西</translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation>ノット · kn</translation>
    </message>
    <message>
        <source>Beaufort · Bft</source>
        <translation>風力階級 · Bft</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>seconds</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>分</translation>
    </message>
</context>
</TS>
