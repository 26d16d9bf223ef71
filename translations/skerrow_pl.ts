<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>na początku</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>na końcu</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>w środku</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>Bez zmian.</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Rośnie</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Spada</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>Ogółem niewielka zmiana</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1; minimum %2, maksimum %3.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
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
        <translation>Wyładowania w promieniu %1</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>%n wyładowanie · najbliższe %1 · %2</numerusform>
            <numerusform>%n wyładowania · najbliższe %1 · %2</numerusform>
            <numerusform>%n wyładowań · najbliższe %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>Zaczęło padać</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>Stacja milczy</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>Brak obserwacji z %1 od %2 min</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>Stacja znów nadaje</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 znów przesyła dane</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Słaba bateria stacji</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Przymrozek</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Upał</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>Indeks ciepła %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Nie można nasłuchiwać na UDP 50222: %1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Autostart: %1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>POGODA Z TWOJEJ SIECI LAN</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>Oczekiwanie na temperaturę</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>Znaleziono stację. Pierwsza pełna obserwacja zwykle nadchodzi w ciągu minuty.</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>Ponów nasłuch</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>Nasłuchiwanie stacji</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>Port UDP 50222 jest zajęty</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>Wykrywanie jest automatyczne. Podłącz ten komputer do tej samej sieci lokalnej co hub stacji i przepuść przychodzący ruch UDP na porcie 50222 przez zaporę.</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>Nasłuch na UDP 50222 • Bez logowania do chmury</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow ponawia próbę co 5 sekund • Bez logowania do chmury</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>Nie widać stacji?</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>Gościnne Wi-Fi, VPN, zapory i różne sieci VLAN mogą blokować lokalne rozgłoszenia huba. Upewnij się, że zapora przepuszcza przychodzący ruch UDP na porcie 50222 (na przykład „sudo ufw allow 50222/udp”). Wykrywanie może potrwać do minuty.</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>Wykrywanie stacji</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>Port 50222 zajęty · ponawianie</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>Oczekiwanie na nową obserwację</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>Połączenie lokalne</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>NIEAKTUALNE / OCZEKIWANIE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>Obserwacja %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>Temperatura jest nieaktualna. Sprawdź hub i sieć.</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>Ostatni pakiet</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Stan huba</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>Ostatni pakiet każdego typu; bez archiwum.</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>Diagnostyka urządzenia i huba</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>Wszystkie odebrane dane</translation>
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
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>Powoli rośnie</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>Rośnie</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>Szybko rośnie</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Bardzo szybko rośnie</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>Powoli spada</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>Spada</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>Szybko spada</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Bardzo szybko spada</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>Zbliża się</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>Oddala się</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>Stacjonarna</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>WIATR CHWILOWY</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>Odczuwalna · indeks ciepła</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>Odczuwalna · wychłodzenie wiatrem</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>Odczuwalna · temperatura powietrza</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Ciśnienie na poziomie morza</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>zbieranie danych do %1</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>Tendencja baryczna</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>Dzisiejsze minimum</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>Dzisiejsze maksimum</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>Ciśnienie na stacji</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>Deszcz od %1</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>Wyładowania · ostatnia godzina</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>Wyładowania · ostatnie 3 godziny</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>Najbliższe wyładowanie · 3 godziny</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Burza</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>Deszcz z gradem</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>Punkt rosy (obliczony)</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>POWIETRZE</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>WIATR · OBSERWACJA</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Poryw</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>Interwał pomiaru</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>Deszcz · ostatnia minuta</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Opad</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>Wyładowania · interwał raportu</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>Średnia odległość wyładowań</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>Stacja nie nadaje dobowej sumy opadu, a aplikacja jej nie wymyśla.</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>DESZCZ I WYŁADOWANIA</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>SŁOŃCE I ŚWIATŁO</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>Indeks UV</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Promieniowanie słoneczne</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Natężenie oświetlenia</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STACJA</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>Interwał raportu</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>Adres huba w LAN</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>Początek deszczu</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>Wyładowanie</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>Odległość wyładowania</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>Energia wyładowania</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>OSTATNIE ZDARZENIA · OD URUCHOMIENIA</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>Wyładowania w promieniu</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>Wyładowania w pobliżu</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>Początek deszczu</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>Stacja milknie lub wraca</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Słaba bateria stacji</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>Przymrozek (32 °F lub mniej)</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>Przymrozek (0 °C lub mniej)</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>Upał (indeks ciepła 104 °F lub więcej)</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>Upał (indeks ciepła 40 °C lub więcej)</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Godziny ciszy od</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Godziny ciszy do</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>W godzinach ciszy pokazywane są tylko wyładowania.</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Wszystkie stacje</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>W przeciwnym razie powiadomienia dotyczą tylko wybranej stacji.</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>Dokładność w zasobniku</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>Wiatr</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>Opad</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>Wysokość stacji</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>stopy, np. 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>metry, np. 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>Odczuwalna w zasobniku</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Fahrenheit · °F</source>
        <translation>Fahrenheit · °F</translation>
    </message>
    <message>
        <source>Celsius · °C</source>
        <translation>Celsjusz · °C</translation>
    </message>
    <message>
        <source>Other units</source>
        <translation>Pozostałe jednostki</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>Imperialne (mph, in)</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>Metryczne (m/s, mm)</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>Wszystkie odczyty zostają na tym komputerze. Bez konta, analityki i zapytań do chmury. Temperatura odświeża się co interwał raportu stacji, wiatr chwilowy częściej.</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>Styl w zasobniku</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>Plakietka</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>Zwykły tekst</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Otwórz Skerrow</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Zakończ Skerrow</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · Wykrywanie stacji w sieci lokalnej</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Oczekiwanie na nowe dane</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Bieżąca pogoda z LAN</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>Odczuwalna %1 · Powietrze %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Odczuwalna %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Temperatura na stacji %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · Port UDP 50222 zajęty · ponawianie co 5 sekund</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>Powiew</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>Słaby wiatr</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>Łagodny wiatr</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>Umiarkowany wiatr</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>Dość silny wiatr</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>Silny wiatr</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>Bardzo silny wiatr</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>Sztorm</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>Silny sztorm</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>Bardzo silny sztorm</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>Gwałtowny sztorm</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>Huragan</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation>ENE</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation>SSE</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>SW</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>WSW</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation>NNW</translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation>Węzły · kn</translation>
    </message>
    <message>
        <source>Beaufort · Bft</source>
        <translation>Beaufort · Bft</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>seconds</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>min</translation>
    </message>
</context>
</TS>
