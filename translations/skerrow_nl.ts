<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>aan het begin</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>aan het eind</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>in het midden</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>Gelijkblijvend.</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Stijgend</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Dalend</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>Weinig verandering</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1; laagste %2, hoogste %3.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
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
        <translation>Bliksem binnen %1</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>%n inslag · dichtstbij op %1 · %2</numerusform>
            <numerusform>%n inslagen · dichtstbij op %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>Regen begonnen</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>Station stil</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>Al %2 min geen waarneming van %1</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>Station terug</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 meldt zich weer</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Stationsbatterij bijna leeg</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Vorst</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Hitte</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>Hitte-index %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Kan niet luisteren op UDP 50222: %1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Starten bij inloggen: %1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>WEER UIT JE LAN</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>Wachten op temperatuur</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>Station gevonden. De eerste volledige waarneming komt meestal binnen een minuut.</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>Luisteren naar je station</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>UDP-poort 50222 is bezet</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>Detectie gaat automatisch. Verbind deze computer met hetzelfde lokale netwerk als de hub van je station en laat inkomend UDP op poort 50222 door elke firewall.</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>Luistert op UDP 50222 • Geen cloudlogin</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow probeert het elke 5 seconden opnieuw • Geen cloudlogin</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>Zie je je station niet?</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>Gastwifi, VPN’s, firewalls en verschillende VLAN’s kunnen de lokale broadcasts van de hub blokkeren. Zorg dat je firewall inkomend UDP op poort 50222 doorlaat (bijvoorbeeld “sudo ufw allow 50222/udp”). Detectie kan tot een minuut duren.</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>Stations zoeken</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>Poort 50222 bezet · nieuwe poging</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>Wachten op nieuwe waarneming</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>Lokale verbinding</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>VEROUDERD / WACHTEN</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>Waarneming %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>Temperatuur niet actueel. Controleer hub en netwerk.</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>Laatste pakket</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Hubstatus</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>Laatste pakket van elk type; geen archief.</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>Diagnose van apparaat &amp; hub</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>Alle ontvangen gegevens</translation>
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
        <translation>Gelijkblijvend</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>Langzaam stijgend</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>Stijgend</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>Snel stijgend</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Zeer snel stijgend</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>Langzaam dalend</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>Dalend</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>Snel dalend</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Zeer snel dalend</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>Nadert</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>Trekt weg</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>Gelijkblijvend</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>ACTUELE WIND</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>Voelt als · hitte-index</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>Voelt als · windchill</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>Voelt als · luchttemperatuur</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Luchtdruk op zeeniveau</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>verzamelen, klaar om %1</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>Luchtdruktendens</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>Minimum vandaag</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>Maximum vandaag</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>Luchtdruk op stationshoogte</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>Regen sinds %1</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>Inslagen · afgelopen uur</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>Inslagen · afgelopen 3 uur</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>Dichtstbijzijnde inslag · 3 uur</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Onweer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>Hagel</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>Regen + hagel</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Luchtvochtigheid</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>Dauwpunt (berekend)</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>LUCHT</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>WIND · WAARNEMING</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Windstoot</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>Meetinterval</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>Regen · vorige minuut</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Neerslag</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>Inslagen · meldinterval</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>Gemiddelde inslagafstand</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>Het station zendt geen dagtotalen van regen uit; deze app verzint er geen.</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>REGEN &amp; BLIKSEM</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>ZON &amp; LICHT</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>UV-index</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Globale straling</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Verlichtingssterkte</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STATION</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>Meldinterval</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>LAN-adres van hub</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>Begin regen</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>Bliksem</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>Afstand inslag</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>Energie inslag</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>LAATSTE GEBEURTENISSEN · SINDS START</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>Bliksem binnen</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>Bliksem in de buurt</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>Regen begint</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>Station stil of terug</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Stationsbatterij bijna leeg</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>Vorst (32 °F of lager)</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>Vorst (0 °C of lager)</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>Hitte (hitte-index 104 °F of hoger)</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>Hitte (hitte-index 40 °C of hoger)</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Stille uren vanaf</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Stille uren tot</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>Tijdens stille uren wordt alleen bliksem gemeld.</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Alle stations</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>Anders komen meldingen alleen van het gekozen station.</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>Decimalen in systeemvak</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>Luchtdruk</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>Stationshoogte</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>voet, bijv. 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>meter, bijv. 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>Gevoelstemperatuur in systeemvak</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Fahrenheit · °F</source>
        <translation>Fahrenheit · °F</translation>
    </message>
    <message>
        <source>Celsius · °C</source>
        <translation>Celsius · °C</translation>
    </message>
    <message>
        <source>Other units</source>
        <translation>Overige eenheden</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>Imperiaal (mph, in)</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>Metrisch (m/s, mm)</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Starten bij inloggen</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>Alle metingen blijven op deze computer. Geen account, geen analytics, geen cloudverzoeken. De temperatuur volgt het meldinterval van je station; de actuele wind wordt vaker bijgewerkt.</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>Stijl in systeemvak</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>Badge</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>Alleen tekst</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Skerrow openen</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Skerrow afsluiten</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · Lokale stations zoeken</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Wachten op nieuwe gegevens</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Live weer uit het LAN</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>Voelt als %1 · Lucht %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Voelt als %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Stationstemperatuur %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · UDP-poort 50222 is bezet · nieuwe poging elke 5 seconden</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>Windstil</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>Matig</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>Matig</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>Vrij krachtig</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>Krachtig</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>Stormachtig</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>Storm</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>Zware storm</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>Zeer zware storm</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>Orkaan</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation>NNO</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation>ONO</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation>OZO</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation>ZO</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation>ZZO</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation>ZZW</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>ZW</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>WZW</translation>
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
        <translation>Knopen · kn</translation>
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
