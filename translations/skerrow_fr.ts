<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>au début</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>à la fin</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>au milieu</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>Stable.</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>En hausse</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>En baisse</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>Peu de changement dans l’ensemble</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1 ; minimum %2, maximum %3.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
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
        <translation>Foudre à moins de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>%n impact · le plus proche à %1 · %2</numerusform>
            <numerusform>%n impacts · le plus proche à %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>Début de pluie</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>Station muette</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>Aucune observation de %1 depuis %2 min</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>Station de retour</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 émet à nouveau</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Batterie de la station faible</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Gel</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Chaleur</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>Indice de chaleur %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Écoute impossible sur UDP 50222&#xa0;: %1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Lancement à la connexion&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>LA MÉTÉO DE VOTRE LAN</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>En attente de la température</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>Station détectée. La première observation complète arrive en général en moins d’une minute.</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>À l’écoute de votre station</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>Le port UDP 50222 est occupé</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>La détection est automatique. Connectez cet ordinateur au même réseau local que le hub de votre station et autorisez l’UDP entrant sur le port 50222 dans tout pare‑feu.</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>Écoute sur UDP 50222 • Sans connexion au cloud</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow réessaie toutes les 5 secondes • Sans connexion au cloud</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>Vous ne voyez pas votre station&#x202f;?</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>Le Wi‑Fi invité, les VPN, les pare‑feu et des VLAN différents peuvent bloquer les diffusions locales du hub. Vérifiez que votre pare‑feu autorise l’UDP entrant sur le port 50222 (par exemple «&#xa0;sudo ufw allow 50222/udp&#xa0;»). La détection peut prendre jusqu’à une minute.</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>Recherche des stations</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>Port 50222 occupé · nouvel essai</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>En attente d’une observation récente</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>Connexion locale</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>PÉRIMÉ / EN ATTENTE</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECT</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>Observation %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>Température pas à jour. Vérifiez le hub et le réseau.</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>Dernier paquet</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>État du hub</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>Dernier paquet de chaque type&#x202f;; aucun historique.</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>Diagnostic de l’appareil et du hub</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>Toutes les données reçues</translation>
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
        <translation>Stable</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>En lente hausse</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>En hausse</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>En hausse rapide</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>En très forte hausse</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>En lente baisse</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>En baisse</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>En baisse rapide</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>En très forte baisse</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>Se rapproche</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>S’éloigne</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>Stable</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>VENT INSTANTANÉ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>Ressenti · indice de chaleur</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>Ressenti · refroidissement éolien</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>Ressenti · température de l’air</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Pression au niveau de la mer</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>disponible à %1</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>Tendance barométrique</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>Minimum du jour</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>Maximum du jour</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>Pression à la station</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>Pluie depuis %1</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>Impacts · dernière heure</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>Impacts · 3 dernières heures</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>Impact le plus proche · 3 heures</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Orage</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>Grêle</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>Pluie + grêle</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>Point de rosée (calculé)</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>AIR</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>VENT · OBSERVATION</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Rafale</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>Accalmie</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>Intervalle de mesure</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>Pluie · minute précédente</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Précipitations</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>Impacts · intervalle d’envoi</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>Distance moyenne des impacts</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>La station ne diffuse pas de cumul de pluie quotidien&#x202f;; cette app n’invente pas de cumul journalier.</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>PLUIE &amp; FOUDRE</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>SOLEIL &amp; LUMIÈRE</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>Indice UV</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Rayonnement solaire</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Éclairement</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STATION</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>Intervalle d’envoi</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>Adresse LAN du hub</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>Début de la pluie</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>Foudre</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>Distance de l’impact</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>Énergie de l’impact</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>ÉVÉNEMENTS · DEPUIS LE LANCEMENT</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>Foudre à moins de</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>Foudre à proximité</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>Début de pluie</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>Station muette ou de retour</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Batterie de la station faible</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>Gel (32 °F ou moins)</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>Gel (0 °C ou moins)</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>Chaleur (indice de chaleur 104 °F ou plus)</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>Chaleur (indice de chaleur 40 °C ou plus)</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Heures calmes de</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Heures calmes jusqu’à</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>Pendant les heures calmes, seule la foudre est signalée.</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Toutes les stations</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>Sinon, seules les alertes de la station choisie.</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>Décimales dans la barre</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>Altitude de la station</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>pieds, ex. 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>mètres, ex. 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>Ressenti dans le titre de la barre</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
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
        <translation>Autres unités</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>Impériales (mph, in)</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>Métriques (m/s, mm)</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>Toutes les mesures restent sur cet ordinateur. Aucun compte, aucune statistique, aucune requête cloud. La température suit l’intervalle d’envoi de votre station&#x202f;; le vent instantané est mis à jour plus souvent.</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>Style dans la barre</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>Pastille</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>Texte seul</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Ouvrir Skerrow</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Quitter Skerrow</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · Recherche des stations locales</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · En attente de données récentes</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Météo en direct du LAN</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>Ressenti %1 · Air %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Ressenti %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Température de la station %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · Port UDP 50222 occupé · nouvel essai toutes les 5 secondes</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>Calme</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>Très légère brise</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>Légère brise</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>Petite brise</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>Jolie brise</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>Bonne brise</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>Vent frais</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>Grand frais</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>Coup de vent</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>Fort coup de vent</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>Tempête</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>Violente tempête</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>Ouragan</translation>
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
        <translation>SSO</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>SO</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>OSO</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation>NNO</translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation>Nœuds · kn</translation>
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
