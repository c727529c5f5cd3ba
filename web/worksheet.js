// The worksheet: "Arbeitsblatt drucken" prints a task sheet for the function of the
// discussion shown, then the solution as the page prints it (report, graph, discussion).

const worksheet = document.getElementById('worksheet');
const taskSheet = document.getElementById('task-sheet');
const discussionArea = document.getElementById('discussion-area');

// The button, offered while a discussion is shown.
export function offerWorksheet(offered) {
  worksheet.hidden = !offered;
}

// The task sheet: the discussion's formula, squared paper of 5 mm squares for the graph, and
// the discussion's steps, each heading with room to write.
const SVG = 'http://www.w3.org/2000/svg';
function writeTaskSheet() {
  const element = (name, text) => {
    const made = document.createElement(name);
    if (text !== undefined) made.textContent = text;
    return made;
  };
  const formula = discussionArea.querySelector('.function')?.textContent ?? '';
  const paper = document.createElementNS(SVG, 'svg');
  paper.setAttribute('class', 'paper');
  paper.setAttribute('viewBox', '0 0 180 100');
  const lines = [];
  for (let at = 0; at <= 180; at += 5) lines.push(`M${at} 0V100`);
  for (let at = 0; at <= 100; at += 5) lines.push(`M0 ${at}H180`);
  const grid = document.createElementNS(SVG, 'path');
  grid.setAttribute('d', lines.join(''));
  grid.setAttribute('stroke', '#b4b4b4');
  grid.setAttribute('stroke-width', '0.15');
  paper.append(grid);
  const parts = [element('h1', 'Arbeitsblatt: Kurvendiskussion'),
    element('p', `Untersuchen Sie ${formula}. Zeichnen Sie den Graphen.`), paper];
  for (const heading of discussionArea.querySelectorAll('[data-step] > h3')) {
    const step = element('div');
    const room = element('div');
    step.className = 'task-step';
    room.className = 'room';
    step.append(element('h2', heading.textContent), room);
    parts.push(step);
  }
  taskSheet.replaceChildren(...parts);
}

// The button prints the task sheet before the page; printed otherwise, the page leaves it out.
export function listenForPrinting() {
  worksheet.addEventListener('click', () => {
    writeTaskSheet();
    document.body.classList.add('worksheet');
    window.print();
  });
  window.addEventListener('afterprint', () => document.body.classList.remove('worksheet'));
}
