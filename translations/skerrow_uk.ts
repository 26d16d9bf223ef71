<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>на початку</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>наприкінці</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>посередині</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>Без змін.</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Зростає</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Знижується</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>Загалом майже без змін</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1; мінімум %2, максимум %3.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a label and its value, read as one phrase</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Lightning within %1</source>
        <comment>%1 is a distance</comment>
        <translation>Блискавка в межах %1</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>%n розряд · найближчий %1 · %2</numerusform>
            <numerusform>%n розряди · найближчий %1 · %2</numerusform>
            <numerusform>%n розрядів · найближчий %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>Почався дощ</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>Станція мовчить</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>Немає спостережень від %1 вже %2 хв</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>Станція знову на зв’язку</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 знову передає дані</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Батарея станції розряджена</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Заморозок</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Спека</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>Індекс спеки %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Не вдається слухати UDP 50222: %1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Автозапуск: %1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>ПОГОДА З ЛОКАЛЬНОЇ МЕРЕЖІ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Станція</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>Очікування температури</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>Станцію знайдено. Перше повне спостереження зазвичай надходить протягом хвилини.</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>Повторити приймання</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>Пошук вашої станції</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>UDP-порт 50222 зайнятий</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>Пошук відбувається автоматично. Підключіть цей комп’ютер до тієї ж локальної мережі, що й хаб станції, і дозвольте вхідний UDP на порт 50222 у брандмауері.</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>Приймання на UDP 50222 • Без входу в хмару</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow повторює спробу кожні 5 секунд • Без входу в хмару</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>Станція не з’являється?</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>Гостьовий Wi-Fi, VPN, брандмауери та різні VLAN можуть блокувати локальні широкомовні пакети хаба. Переконайтеся, що брандмауер пропускає вхідний UDP на порт 50222 (наприклад, «sudo ufw allow 50222/udp»). Пошук може тривати до хвилини.</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>Пошук станцій</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>Порт 50222 зайнятий · повтор</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>Очікування нового спостереження</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>Локальне підключення</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>ЗАСТАРІЛО / ОЧІКУВАННЯ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ОНЛАЙН</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>Спостереження %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>Температура неактуальна. Перевірте хаб і мережу.</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>Останній пакет</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Стан хаба</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>Останній пакет кожного типу; архів не ведеться.</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>Діагностика пристрою та хаба</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>Усі отримані дані</translation>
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
        <translation>Без змін</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>Повільно зростає</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>Зростає</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>Швидко зростає</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Дуже швидко зростає</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>Повільно падає</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>Падає</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>Швидко падає</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Дуже швидко падає</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>Наближається</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>Віддаляється</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>На місці</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>МИТТЄВИЙ ВІТЕР</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Оновлено</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>Відчувається · індекс спеки</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>Відчувається · охолодження вітром</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>Відчувається · температура повітря</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Тиск на рівні моря</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>збір даних до %1</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>Барична тенденція</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>Мінімум за сьогодні</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>Максимум за сьогодні</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>Тиск на станції</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>Дощ з %1</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>Розряди · за годину</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>Розряди · за 3 години</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>Найближчий розряд · 3 години</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Гроза</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>Дощ</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>Град</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>Дощ із градом</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Вологість</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>Точка роси (розрахункова)</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>ПОВІТРЯ</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>ВІТЕР · СПОСТЕРЕЖЕННЯ</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Порив</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>Затишшя</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>Інтервал вимірювань</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>Дощ · за хвилину</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Опади</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>Розряди · за інтервал</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>Середня відстань до розрядів</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>Станція не передає добову суму опадів, а застосунок її не вигадує.</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>ДОЩ І БЛИСКАВКИ</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>СОНЦЕ І СВІТЛО</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>УФ-індекс</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Сонячна радіація</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Освітленість</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>СТАНЦІЯ</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>Інтервал передачі</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Хаб</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>LAN-адреса хаба</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>Початок дощу</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>Блискавка</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>Відстань до розряду</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>Енергія розряду</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>ОСТАННІ ПОДІЇ · ВІД ЗАПУСКУ</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>Блискавка в межах</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>Блискавка поруч</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>Початок дощу</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>Станція зникла або повернулася</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Батарея станції розряджена</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>Заморозок (32 °F і нижче)</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>Заморозок (0 °C і нижче)</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>Спека (індекс спеки 104 °F і вище)</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>Спека (індекс спеки 40 °C і вище)</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Тихі години з</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Тихі години до</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>У тихі години показуються лише блискавки.</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Усі станції</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>Інакше сповіщення надходять лише від вибраної станції.</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>Точність у треї</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>Вітер</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>Тиск</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>Опади</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>Відстань</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>Висота станції</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>фути: 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>метри: 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>Відчутна температура в треї</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Fahrenheit · °F</source>
        <translation>Фаренгейт · °F</translation>
    </message>
    <message>
        <source>Celsius · °C</source>
        <translation>Цельсій · °C</translation>
    </message>
    <message>
        <source>Other units</source>
        <translation>Інші одиниці</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>Імперські (mph, in)</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>Метричні (m/s, mm)</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>Усі дані залишаються на цьому комп’ютері. Без облікового запису, аналітики й хмарних запитів. Температура оновлюється з інтервалом передачі станції, миттєвий вітер — частіше.</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>Вигляд у треї</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>Простий текст</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Відкрити Skerrow</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Вийти зі Skerrow</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · Пошук станцій у локальній мережі</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Очікування свіжих даних</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Поточна погода з LAN</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>Відчувається як %1 · Повітря %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Відчувається як %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Температура на станції %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · UDP-порт 50222 зайнятий · повтор кожні 5 секунд</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>Штиль</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>Тихий</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>Легкий</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>Слабкий</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>Помірний</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>Свіжий</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>Сильний</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>Міцний</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>Дуже міцний</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>Шторм</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>Сильний шторм</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>Жорстокий шторм</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>Ураган</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation>Пн</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation>ПнПнСх</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation>ПнСх</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation>СхПнСх</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation>Сх</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation>СхПдСх</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation>ПдСх</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation>ПдПдСх</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation>Пд</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation>ПдПдЗх</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>ПдЗх</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>ЗхПдЗх</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation>Зх</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation>ЗхПнЗх</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation>ПнЗх</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation>ПнПнЗх</translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation>Вузли · kn</translation>
    </message>
    <message>
        <source>Beaufort · Bft</source>
        <translation>Бофорт · Bft</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>seconds</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>хв</translation>
    </message>
</context>
</TS>
