<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>в начале</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>в конце</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>в середине</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>Без изменений.</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Растёт</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Падает</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>В целом почти без изменений</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1; минимум %2, максимум %3.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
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
        <translation>Молния в пределах %1</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>%n разряд · ближайший %1 · %2</numerusform>
            <numerusform>%n разряда · ближайший %1 · %2</numerusform>
            <numerusform>%n разрядов · ближайший %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>Начался дождь</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>Станция молчит</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>Нет наблюдений от %1 уже %2 мин</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>Станция снова на связи</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 снова передаёт данные</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Батарея станции разряжена</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Заморозок</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Жара</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>Индекс жары %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Не удаётся слушать UDP 50222: %1</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>ПОГОДА ИЗ ЛОКАЛЬНОЙ СЕТИ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>Ожидание температуры</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>Станция найдена. Первое полное наблюдение обычно приходит в течение минуты.</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>Повторить приём</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>Поиск вашей станции</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>UDP-порт 50222 занят</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>Поиск идёт автоматически. Подключите этот компьютер к той же локальной сети, что и хаб станции, и разрешите входящий UDP на порт 50222 в брандмауэре.</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>Приём на UDP 50222 • Без входа в облако</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow повторяет попытку каждые 5 секунд • Без входа в облако</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>Станция не появляется?</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>Гостевой Wi-Fi, VPN, брандмауэры и разные VLAN могут блокировать локальные широковещательные пакеты хаба. Убедитесь, что брандмауэр пропускает входящий UDP на порт 50222 (например, «sudo ufw allow 50222/udp»). Поиск может занять до минуты.</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>Поиск станций</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>Порт 50222 занят · повтор</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>Ожидание нового наблюдения</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>Локальное подключение</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>УСТАРЕЛО / ОЖИДАНИЕ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ОНЛАЙН</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>Наблюдение %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>Температура неактуальна. Проверьте хаб и сеть.</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>Последний пакет</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Состояние хаба</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>Последний пакет каждого типа; архив не ведётся.</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>Диагностика устройства и хаба</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>Все полученные данные</translation>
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
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>Медленно растёт</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>Растёт</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>Быстро растёт</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Очень быстро растёт</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>Медленно падает</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>Падает</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>Быстро падает</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Очень быстро падает</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>Приближается</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>Удаляется</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>На месте</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>МГНОВЕННЫЙ ВЕТЕР</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>Ощущается · индекс жары</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>Ощущается · охлаждение ветром</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>Ощущается · температура воздуха</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Давление на уровне моря</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>сбор данных до %1</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>Тенденция давления</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>Минимум за сегодня</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>Максимум за сегодня</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>Давление на станции</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>Дождь с %1</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>Разряды · за час</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>Разряды · за 3 часа</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>Ближайший разряд · 3 часа</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Гроза</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>Град</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>Дождь с градом</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>Точка росы (расчётная)</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>ВОЗДУХ</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>ВЕТЕР · НАБЛЮДЕНИЕ</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Порыв</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>Затишье</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>Интервал измерений</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>Дождь · за минуту</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Осадки</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>Разряды · за интервал</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>Среднее расстояние до разрядов</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>Станция не передаёт суточную сумму осадков, а приложение не придумывает её.</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>ДОЖДЬ И МОЛНИИ</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>СОЛНЦЕ И СВЕТ</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>УФ-индекс</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Солнечная радиация</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Освещённость</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>СТАНЦИЯ</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>Интервал передачи</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Хаб</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>LAN-адрес хаба</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>Начало дождя</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>Молния</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>Расстояние до разряда</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>Энергия разряда</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>ПОСЛЕДНИЕ СОБЫТИЯ · С ЗАПУСКА</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>Молния в пределах</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>Молния рядом</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>Начало дождя</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>Станция пропала или вернулась</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Батарея станции разряжена</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>Заморозок (32 °F и ниже)</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>Заморозок (0 °C и ниже)</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>Жара (индекс жары 104 °F и выше)</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>Жара (индекс жары 40 °C и выше)</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Тихие часы с</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Тихие часы до</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>В тихие часы показываются только молнии.</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Все станции</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>Иначе уведомления приходят только от выбранной станции.</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>Точность в трее</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>Осадки</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>Высота станции</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>футы: 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>метры: 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>Ощущаемая температура в трее</translation>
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
        <translation>Цельсий · °C</translation>
    </message>
    <message>
        <source>Other units</source>
        <translation>Прочие единицы</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>Имперские (mph, in)</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>Метрические (m/s, mm)</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>Все данные остаются на этом компьютере. Без учётной записи, аналитики и облачных запросов. Температура обновляется с интервалом передачи станции, мгновенный ветер — чаще.</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>Вид в трее</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>Простой текст</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Открыть Skerrow</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Выйти из Skerrow</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · Поиск станций в локальной сети</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Ожидание свежих данных</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Текущая погода из LAN</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>Ощущается как %1 · Воздух %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Ощущается как %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Температура на станции %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · UDP-порт 50222 занят · повтор каждые 5 секунд</translation>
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
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>Слабый</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>Умеренный</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>Свежий</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>Сильный</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>Крепкий</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>Очень крепкий</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>Шторм</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>Сильный шторм</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>Жестокий шторм</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>Ураган</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation>С</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation>ССВ</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation>СВ</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation>ВСВ</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation>В</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation>ВЮВ</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation>ЮВ</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation>ЮЮВ</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation>Ю</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation>ЮЮЗ</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>ЮЗ</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>ЗЮЗ</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation>З</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation>ЗСЗ</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation>СЗ</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation>ССЗ</translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation>Узлы · kn</translation>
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
        <translation>мин</translation>
    </message>
</context>
</TS>
