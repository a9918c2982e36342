#!/usr/bin/env bash
# Draws the program's own pictures (splash, icon, section pictures, introduction
# background) with ImageMagick. The results are committed under assets/images;
# run this again only to change them.
set -euo pipefail
out="$(cd "$(dirname "$0")/../images" && pwd)"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

# The mark: a rounded tile in a red-to-maroon gradient with a white play triangle
# and a small antenna, the program's sign everywhere.
mark() { # size out
  local s=$1 o=$2
  convert -size ${s}x${s} gradient:'#E20606-#5A0010' \
    \( -size ${s}x${s} xc:black -fill white -draw "circle $((s/2)),$((s*56/100)) $((s/2)),$((s/8))" \) \
    -alpha off -compose CopyOpacity -composite -compose over \
    -fill white -draw "polygon $((s*42/100)),$((s*40/100)) $((s*42/100)),$((s*72/100)) $((s*70/100)),$((s*56/100))" \
    -stroke white -strokewidth $((s/28)) -draw "line $((s*36/100)),$((s*3/100)) $((s/2)),$((s/8))" \
    -draw "line $((s*64/100)),$((s*3/100)) $((s/2)),$((s/8))" \
    "$o"
}

mark 512 "$tmp/mark.png"
convert "$tmp/mark.png" -resize 256x256 "$out/icon.png"

# Splash: the mark above the name, on transparent ground (the screen paints the dark background).
convert -size 600x600 xc:none \
  \( "$tmp/mark.png" -resize 340x340 \) -gravity north -geometry +0+40 -composite \
  -font "$font" -pointsize 92 -fill white -gravity south -annotate +0+70 'TAVOLIN' \
  -font "$font" -pointsize 26 -fill '#8667E9' -gravity south -annotate +0+30 'LIVE  ·  MOVIES  ·  SERIES' \
  "$out/splash.png"

# Big screen: a television on a stand with a picture of hills and a red play tile.
convert -size 480x360 xc:none \
  -fill '#1E1A25' -stroke '#8667E9' -strokewidth 8 -draw 'roundrectangle 30,30 450,280 18,18' \
  -stroke none -fill '#2A2340' -draw 'rectangle 46,46 434,264' \
  -fill '#3B2F63' -draw 'polygon 46,264 150,150 250,264' -fill '#4E3D86' -draw 'polygon 160,264 300,120 434,264' \
  -fill '#E20606' -draw 'circle 240,155 240,115' -fill white -draw 'polygon 228,136 228,174 260,155' \
  -fill '#8667E9' -draw 'polygon 210,290 270,290 290,330 190,330' -draw 'roundrectangle 150,326 330,340 7,7' \
  "$out/tv.png"

# Phone: a handset upright with the same red play tile.
convert -size 480x360 xc:none \
  -fill '#1E1A25' -stroke '#8667E9' -strokewidth 8 -draw 'roundrectangle 170,20 310,340 24,24' \
  -stroke none -fill '#2A2340' -draw 'rectangle 184,54 296,300' \
  -fill '#E20606' -draw 'circle 240,170 240,138' -fill white -draw 'polygon 232,153 232,187 256,170' \
  -fill '#8667E9' -draw 'roundrectangle 220,34 260,41 3,3' -draw 'circle 240,320 240,311' \
  "$out/mobile.png"

# Devices: television, laptop and phone side by side.
convert -size 900x420 xc:none \
  -fill '#1E1A25' -stroke '#8667E9' -strokewidth 7 -draw 'roundrectangle 190,20 710,320 16,16' \
  -stroke none -fill '#2A2340' -draw 'rectangle 204,34 696,306' \
  -fill '#3B2F63' -draw 'polygon 204,306 330,190 460,306' -fill '#4E3D86' -draw 'polygon 380,306 540,160 696,306' \
  -fill '#E20606' -draw 'circle 450,165 450,125' -fill white -draw 'polygon 438,146 438,184 470,165' \
  -fill '#8667E9' -draw 'polygon 420,330 480,330 500,360 400,360' \
  -fill '#1E1A25' -stroke '#8667E9' -strokewidth 6 -draw 'roundrectangle 20,200 260,350 10,10' \
  -stroke none -fill '#8667E9' -draw 'polygon 0,356 280,356 260,380 20,380' -fill '#2A2340' -draw 'rectangle 32,212 248,338' \
  -fill '#E20606' -draw 'circle 140,270 140,248' -fill white -draw 'polygon 134,258 134,282 152,270' \
  -fill '#1E1A25' -stroke '#8667E9' -strokewidth 6 -draw 'roundrectangle 720,170 830,400 16,16' \
  -stroke none -fill '#2A2340' -draw 'rectangle 730,196 820,372' \
  -fill '#E20606' -draw 'circle 775,285 775,263' -fill white -draw 'polygon 769,273 769,297 787,285' \
  "$out/devices.png"

# Introduction background: a wall of poster tiles in muted colours under a dark veil,
# wide enough to pan slowly across.
args=()
colours=('#3B2F63' '#5A1A24' '#1F3A4D' '#4E3D86' '#2A2340' '#6B2030' '#24485C' '#3D3350' '#800000' '#2E2A45')
i=0
for row in 0 1 2 3; do
  for col in $(seq 0 15); do
    x=$(( col * 150 + (row % 2) * 60 - 40 )); y=$(( row * 300 - 40 ))
    c=${colours[$(( (row * 7 + col * 3 + i) % ${#colours[@]} ))]}
    args+=(-fill "$c" -draw "roundrectangle $x,$y $((x+130)),$((y+190)) 12,12")
    args+=(-fill '#ffffff18' -draw "roundrectangle $x,$((y+200)) $((x+110)),$((y+214)) 6,6")
    args+=(-fill '#ffffff10' -draw "roundrectangle $x,$((y+222)) $((x+70)),$((y+232)) 5,5")
    i=$((i+1))
  done
done
convert -size 2400x1100 xc:'#0B0A0F' "${args[@]}" -blur 0x2 \
  \( -size 2400x1100 radial-gradient:'#E2060630-#0B0A0F00' \) -compose over -composite \
  \( -size 1100x2400 gradient:'#0B0A0F00-#0B0A0FE0' -rotate 90 \) -compose over -composite \
  -quality 86 "$out/intro h.jpeg"
echo "pictures written to $out"
